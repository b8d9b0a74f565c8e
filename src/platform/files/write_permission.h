#pragma once
// Whether the user may replace the file that stands at a path. Renaming a new version over a file
// needs only the folder's permission, so without this check a file its user may not write would
// silently give way to a new, writable one.

#include <QString>

#include <optional>

namespace platform {

// Why the file at `path` may not be replaced, in Chinese ("文件是只读的", "没有写入权限"), or
// nullopt when nothing, a folder or a symbolic link stands there (a link is replaced, never
// followed) or its user may write it. A file without any write bit is read-only for every
// user, the superuser included, as it is for the teacher who made it so.
std::optional<QString> replacement_refusal(const QString& path);

}  // namespace platform
