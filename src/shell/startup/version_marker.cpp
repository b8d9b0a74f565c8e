#include "version_marker.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace shell {

namespace {

QString marker_path(const QString& output_folder) { return QDir(output_folder).filePath(version_marker_name()); }

}  // namespace

QString version_marker_name() { return banbeng + QStringLiteral("（更新日志）.txt"); }

QString update_log_text() {
    return QStringLiteral("更新日志：\n"
                          "1.人教版（PEP）单词部分3-6年级全部更新完毕\n"
                          "2.修正了切换出版社后题型按钮排序不正确的bug\n");
}

QString startup_status_text() { return QStringLiteral("版本：") + banbeng + QStringLiteral("\n更新时间：") + fabu_time; }

bool version_marker_exists(const QString& output_folder) { return QFileInfo(marker_path(output_folder)).isFile(); }

bool write_version_marker(const QString& output_folder) {
    QSaveFile marker(marker_path(output_folder));
    if (!marker.open(QIODevice::WriteOnly)) return false;
    QString text = update_log_text();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = text.toUtf8();
    return marker.write(bytes) == bytes.size() && marker.commit();
}

}  // namespace shell
