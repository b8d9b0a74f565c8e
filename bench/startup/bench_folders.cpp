#include "bench_folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace bench {

BenchFolders::BenchFolders() {
    folders_.working_folder = root_.filePath(QStringLiteral("working"));
    folders_.output_folder = root_.filePath(QStringLiteral("英语题"));
    const QString from = QStringLiteral(SOURCE_DATA_FOLDER);
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(folders_.data_folder()).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
    QFile::copy(QStringLiteral(SOURCE_WINDOW_ICON), folders_.window_icon_file());
}

}  // namespace bench
