// Where generated files go: every path is relative to the repository root.
#pragma once

#include <QString>

namespace assets {

// The runtime data folder of the program, beside its working folder.
inline QString in_data_folder(const QString& file_name) {
    return QStringLiteral("系统文件/") + file_name;
}

}  // namespace assets
