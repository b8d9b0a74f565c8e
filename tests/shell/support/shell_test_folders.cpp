#include "shell_test_folders.h"

#include "version_marker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <stdexcept>

void copy_folder(const QString& from, const QString& to) {
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target)) throw std::runtime_error("cannot copy " + source.toStdString());
    }
}

ShellTestFolders::ShellTestFolders() {
    if (!root_.isValid()) throw std::runtime_error("no temporary folder");
    folders_.working_folder = root_.filePath(QStringLiteral("working"));
    folders_.output_folder = root_.filePath(QStringLiteral("英语题"));
    copy_folder(QStringLiteral(SOURCE_DATA_FOLDER), folders_.data_folder());
    QFile::remove(folders_.settings_file());
    if (!QFile::copy(QStringLiteral(SOURCE_WINDOW_ICON), folders_.window_icon_file()))
        throw std::runtime_error("cannot copy the window icon");
}

QString ShellTestFolders::output_file(const QString& name) const { return QDir(folders_.output_folder).filePath(name); }

QString ShellTestFolders::marker_file() const { return output_file(shell::version_marker_name()); }

QByteArray ShellTestFolders::settings_bytes() const {
    QFile file(settings_file());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void ShellTestFolders::write_settings_bytes(const QByteArray& bytes) const {
    QFile file(settings_file());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the settings file");
}
