#pragma once
// A file operation the system refused, with its errno and the reason in words a teacher reads.

#include <QString>

#include <stdexcept>

namespace platform {

enum class FileStep { create, write, flush, replace };

class FileError : public std::runtime_error {
public:
    FileError(FileStep step, int error_number, const QString& path);
    // A refusal of the program's own, with its Chinese reason (e.g. "文件是只读的").
    FileError(FileStep step, int error_number, const QString& path, const QString& reason);
    FileStep step() const { return step_; }
    int error_number() const { return error_number_; }
    const QString& path() const { return path_; }
    // The system's own text for the errno (strerror).
    QString system_reason() const;
    // A short Chinese reason for the status box, e.g. "磁盘空间已满".
    QString reason() const;

private:
    FileStep step_;
    int error_number_;
    QString path_;
    QString reason_;   // empty: the errno's
};

// The Chinese reason for an errno of a file or folder operation; the system's text for the rare ones.
QString file_failure_reason(int error_number);
// The system's text for an errno.
QString system_error_text(int error_number);

}  // namespace platform
