#pragma once
// A new version of a workbook file, written beside it and renamed over it once complete, so the
// old file is either kept as it was or replaced by a whole new one. The temporary name is short,
// so a workbook name may use the file system's whole length, and the temporary files that an
// interrupted save left in the folder are removed before each save.

#include "file_replacement.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace spreadsheet {

class ReplacementFile {
public:
    // Checks that the target's folder exists and can be written and that the target is no folder
    // and no file its user may not write (a read-only workbook is kept), then creates an empty
    // temporary file in that folder. Throws EngineError(operation, …).
    ReplacementFile(const QString& target, const QString& operation);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // The temporary file's path in the file system's encoding, for writers that open it by name.
    const QByteArray& temporary_path() const { return file_->temporary_path(); }
    // Flushes the written temporary file to disk and renames it over the target.
    void commit();

private:
    QString target_;
    QString operation_;
    std::optional<platform::FileReplacement> file_;   // removes the temporary file unless committed
};

}  // namespace spreadsheet
