#include "name_clearing.h"

#include "file_error.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

// lstat looks at the name itself: it neither opens what stands there nor follows a link.
std::optional<QString> clear_for_small_file(const QString& path, qint64 max_bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) return std::nullopt;
    if (S_ISREG(status.st_mode) && status.st_size <= max_bytes) return std::nullopt;
    const bool folder = S_ISDIR(status.st_mode);
    if ((folder ? ::rmdir(name.constData()) : ::unlink(name.constData())) == 0 || errno == ENOENT) return std::nullopt;
    // rmdir may say EEXIST for a folder that is not empty.
    return file_failure_reason(folder && errno == EEXIST ? ENOTEMPTY : errno);
}

}  // namespace platform
