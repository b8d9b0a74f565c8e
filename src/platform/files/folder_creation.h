#pragma once
// Creating a folder with its missing parents, with the reason when it cannot be done.

#include <QString>

#include <optional>

namespace platform {

// Creates `folder` and its missing parents. nullopt when it exists as a folder afterwards,
// else the Chinese reason (e.g. "已有同名文件" when a file stands at its place).
std::optional<QString> create_folder(const QString& folder);

}  // namespace platform
