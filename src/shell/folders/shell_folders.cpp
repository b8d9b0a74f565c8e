#include "shell_folders.h"

#include <QDir>

namespace shell {

QString ShellFolders::data_folder() const { return QDir(working_folder).filePath(QStringLiteral("系统文件")); }

QString ShellFolders::data_file(const QString& name) const { return QDir(data_folder()).filePath(name); }

QString ShellFolders::shown_data_file(const QString& name) const {
    return QDir::toNativeSeparators(QDir(working_folder).relativeFilePath(data_file(name)));
}

QString ShellFolders::settings_file() const { return data_file(QStringLiteral("shezhi.json")); }

QString ShellFolders::window_icon_file() const { return QDir(working_folder).filePath(QStringLiteral("Tavrin图标.ico")); }

}  // namespace shell
