#pragma once
// The status box's line when a setting could not be stored.

#include "settings_status.h"

#include <QString>

namespace settings {

// One Chinese line: the setting was not saved (it holds for this run) and why, e.g.
// "设置未能保存（仅本次有效）：磁盘空间已满". Empty for ok.
QString settings_failure_line(const SettingsResult& result);

}  // namespace settings
