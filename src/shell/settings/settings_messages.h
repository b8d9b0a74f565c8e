#pragma once
// The status box's line when a setting could not be stored.

#include "settings_status.h"

#include <QString>

namespace settings {

// One Chinese line: the setting was not saved (it holds for this run) and why, e.g.
// "设置未能保存（仅本次有效）：磁盘空间已满". Empty for ok.
QString settings_failure_line(const SettingsResult& result);

// The line of a change that waits for the file and so was not made at all, e.g.
// "设置未能保存（未作修改）：找不到设置文件 系统文件/shezhi.json". Empty for ok.
QString settings_unchanged_line(const SettingsResult& result);

}  // namespace settings
