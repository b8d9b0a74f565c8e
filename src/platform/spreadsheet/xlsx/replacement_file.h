#pragma once
// A new version of a file, written beside it and renamed over it once complete, so the old file
// is either kept as it was or replaced by a whole new one.

#include <QByteArray>
#include <QString>

namespace spreadsheet {

class ReplacementFile {
public:
    // Checks that the target's folder exists and can be written and that the target is no folder,
    // then creates an empty temporary file in that folder. Throws EngineError(operation, …).
    ReplacementFile(const QString& target, const QString& operation);
    ~ReplacementFile();   // removes the temporary file unless committed
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // The temporary file's path in the file system's encoding, for writers that open it by name.
    const QByteArray& temporary_path() const { return temporary_; }
    // Flushes the written temporary file to disk and renames it over the target.
    void commit();

private:
    QString target_;
    QString operation_;
    QByteArray temporary_;
    bool committed_ = false;
};

}  // namespace spreadsheet
