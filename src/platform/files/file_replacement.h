#pragma once
// A new version of a file, written to a temporary file beside it and renamed over it once whole
// and on disk, so the old file is either kept byte for byte or replaced by the complete new one.
// A symbolic link at the target is replaced by the file, never followed; a file its user may not
// write (see write_permission.h) is never replaced.

#include "file_error.h"

#include <QByteArray>
#include <QString>

namespace platform {

class FileReplacement {
public:
    // Removes the temporary files that writers no longer running left in the target's folder,
    // then creates an empty temporary file there under a short name of its own (the target's
    // name may use the file system's whole length). Throws FileError(replace, …) when the target
    // may not be replaced, FileError(create, …) when no temporary file can be made.
    explicit FileReplacement(const QString& target);
    ~FileReplacement();   // removes the temporary file unless committed
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // The temporary file's path in the file system's encoding, for writers that open it by name.
    const QByteArray& temporary_path() const { return temporary_; }
    // Writes `bytes` as the temporary file's whole content, every write checked, and flushes it
    // to disk. Throws FileError(write or flush, …).
    void write_all(const QByteArray& bytes);
    // Flushes the temporary file to disk and renames it over the target, checking again that it
    // may be replaced. Throws FileError(flush or replace, …); the target is then as it was.
    void commit();

private:
    QString target_;
    QByteArray temporary_;
    bool committed_ = false;
};

// Replaces the target's content with `bytes` through a FileReplacement. Throws FileError.
void replace_file(const QString& target, const QByteArray& bytes);

}  // namespace platform
