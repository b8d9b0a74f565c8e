#pragma once
// Writing a whole buffer to an open file, however the system splits the writes.

#include <QByteArray>

namespace platform {

// Writes every byte of `bytes` to `fd`, again after an interrupted or partial write. 0 when all
// were written, else the errno of the refusal (ENOSPC when the system wrote nothing and gave no reason).
int write_whole(int fd, const QByteArray& bytes);

}  // namespace platform
