#pragma once
// Making room at a name where only a small regular file of the program's own belongs, such as a
// lock file. Whatever else stands there was put by someone else and cannot be such a file; it is
// removed without being opened or followed, so a pipe, a device or a link there never stalls or
// floods the reader that comes after.

#include <QString>

#include <optional>

namespace platform {

// Removes what stands at `path` unless it is a regular file of at most `max_bytes`: a FIFO, a
// socket, a device, a symbolic link (never followed, so its target stays as it is), a larger
// regular file, an empty folder. A name whose folder is missing or cannot be looked into is left
// to the caller's own open. nullopt when the name is free or holds such a file afterwards, else
// why it is not, in Chinese ("已有同名文件夹，里面还有文件", "没有写入权限").
std::optional<QString> clear_for_small_file(const QString& path, qint64 max_bytes);

}  // namespace platform
