#include "regular_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

RegularFileStatus status_of_failed_open(int error_number) {
    if (error_number == ENOENT || error_number == ENOTDIR) return RegularFileStatus::missing;
    // ENXIO: a socket, which no one can open.
    return error_number == ENXIO ? RegularFileStatus::not_regular : RegularFileStatus::unreadable;
}

RegularFileStatus closed_with(int fd, RegularFileStatus status) {
    ::close(fd);
    return status;
}

}  // namespace

// O_NONBLOCK makes the open of a FIFO return at once; on a regular file it changes nothing.
RegularFileStatus open_regular_file(const QString& path, QFile& file) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return status_of_failed_open(errno);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) return closed_with(fd, RegularFileStatus::unreadable);
    if (!S_ISREG(opened.st_mode)) return closed_with(fd, RegularFileStatus::not_regular);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return closed_with(fd, RegularFileStatus::unreadable);
    return RegularFileStatus::ok;
}

RegularFileContent read_regular_file(const QString& path, qint64 max_bytes) {
    QFile file;
    if (const RegularFileStatus opened = open_regular_file(path, file); opened != RegularFileStatus::ok) return {opened, {}};
    // A file already larger than the bound is refused unread; one that grows while it is read is
    // caught by the byte read beyond the bound.
    if (file.size() > max_bytes) return {RegularFileStatus::too_large, {}};
    QByteArray content = file.read(max_bytes + 1);
    if (file.error() != QFileDevice::NoError) return {RegularFileStatus::unreadable, {}};
    if (content.size() > max_bytes) return {RegularFileStatus::too_large, {}};
    return {RegularFileStatus::ok, std::move(content)};
}

}  // namespace platform
