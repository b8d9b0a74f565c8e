#include "whole_write.h"

#include <cerrno>
#include <unistd.h>

namespace platform {

int write_whole(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        next += written;
        left -= written;
    }
    return 0;
}

}  // namespace platform
