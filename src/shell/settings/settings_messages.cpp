#include "settings_messages.h"

namespace settings {

namespace {

QString failure_reason(const SettingsResult& result) {
    switch (result.status) {
    case SettingsStatus::ok: return {};
    case SettingsStatus::missing: return QStringLiteral("找不到设置文件 系统文件/shezhi.json");
    case SettingsStatus::unreadable: return QStringLiteral("设置文件 系统文件/shezhi.json 无法读取");
    case SettingsStatus::write_failed:
        return result.reason.isEmpty() ? QStringLiteral("设置文件无法写入") : result.reason;
    case SettingsStatus::unparsable:
    case SettingsStatus::not_an_object:
    case SettingsStatus::key_missing:
    case SettingsStatus::too_large:
    case SettingsStatus::too_complex: return QStringLiteral("设置文件 系统文件/shezhi.json 内容有误");
    }
    return {};
}

}  // namespace

QString settings_failure_line(const SettingsResult& result) {
    if (result.ok()) return {};
    return QStringLiteral("设置未能保存（仅本次有效）：") + failure_reason(result);
}

QString settings_unchanged_line(const SettingsResult& result) {
    if (result.ok()) return {};
    return QStringLiteral("设置未能保存（未作修改）：") + failure_reason(result);
}

}  // namespace settings
