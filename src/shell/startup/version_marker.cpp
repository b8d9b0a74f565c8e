#include "version_marker.h"

#include "file_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

QString marker_path(const QString& folder) { return QDir(folder).filePath(version_marker_name()); }

}  // namespace

QString version_marker_name() { return banbeng + QStringLiteral("（更新日志）.txt"); }

QString update_log_text() {
    return QStringLiteral("更新日志：\n"
                          "1.人教版（PEP）单词部分3-6年级全部更新完毕\n"
                          "2.修正了切换出版社后题型按钮排序不正确的bug\n");
}

QString startup_status_text() { return QStringLiteral("版本：") + banbeng + QStringLiteral("\n更新时间：") + fabu_time; }

bool version_marker_exists(const QString& folder) { return QFileInfo(marker_path(folder)).isFile(); }

bool write_version_marker(const QString& folder) {
    QString text = update_log_text();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    try {
        platform::replace_file(marker_path(folder), text.toUtf8());
    } catch (const platform::FileError&) {
        return false;
    }
    return true;
}

bool remove_version_marker(const QString& folder) { return QFile::remove(marker_path(folder)); }

}  // namespace shell
