#pragma once
// The lines start-up puts first in the status box when the settings file or the output folder
// cannot be used, so they stand where the box shows them.

#include <QString>

namespace shell {

// The settings file could not be used and was reset.
inline const QString settings_reset_notice = QStringLiteral("设置文件无法读取，已恢复默认设置。");

// The settings file could not be used, and the defaults could not be written over it either.
QString settings_reset_unwritten_notice(const QString& reason);
// A first run of the version could not write the defaults; the stored settings stay in force.
QString defaults_unwritten_notice(const QString& reason);
// The output folder could not be created; names the folder as it is.
QString output_folder_notice(const QString& folder, const QString& reason);

}  // namespace shell
