#include "startup_notices.h"

#include <QDir>

namespace shell {

QString settings_reset_unwritten_notice(const QString& reason) {
    return QStringLiteral("设置文件无法读取，本次使用默认设置（无法写入：%1）。").arg(reason);
}

QString defaults_unwritten_notice(const QString& reason) {
    return QStringLiteral("默认设置无法写入（%1），沿用原有设置。").arg(reason);
}

QString output_folder_notice(const QString& folder, const QString& reason) {
    return QStringLiteral("无法创建文件夹 %1：%2").arg(QDir::toNativeSeparators(folder), reason);
}

}  // namespace shell
