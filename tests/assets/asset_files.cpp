#include "asset_files.h"

#include <QDir>
#include <QFile>

namespace asset_test {

QString repository_file(const QString& relative_path) {
    return QDir(QStringLiteral(ASSET_REPOSITORY_ROOT)).filePath(relative_path);
}

QString data_file(const QString& file_name) { return repository_file(QStringLiteral("系统文件/") + file_name); }

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace asset_test
