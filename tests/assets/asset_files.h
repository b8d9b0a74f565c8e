// Where the committed data files are, and reading them.
#pragma once

#include <QByteArray>
#include <QString>

namespace asset_test {

// The path of a file given relative to the repository root.
QString repository_file(const QString& relative_path);

// The path of a file in the data folder 系统文件.
QString data_file(const QString& file_name);

// The whole file, or an empty array when it cannot be read.
QByteArray file_bytes(const QString& path);

}  // namespace asset_test
