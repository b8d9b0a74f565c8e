#include "startup_settings.h"

#include "settings_file.h"
#include "settings_values.h"

#include <array>

namespace settings {

namespace {

constexpr std::array<const char*, 6> startup_keys = {
    keys::putongtixing_column_width, keys::putongtixing_row_height, keys::jingyin,
    keys::print_preview,             keys::yilin_ban,               keys::renjiao_pep_ban,
};

bool has_startup_keys(const SettingsObject& object) {
    for (const char* key : startup_keys) {
        if (!object.contains(key)) {
            return false;
        }
    }
    return true;
}

StartupSettings startup_values(const SettingsObject& object) {
    StartupSettings values;
    values.column_width = size_text(object.at(keys::putongtixing_column_width));
    values.row_height = size_text(object.at(keys::putongtixing_row_height));
    values.jingyin = is_flag_set(object.at(keys::jingyin));
    values.print_preview = is_flag_set(object.at(keys::print_preview));
    values.yilin_ban = is_flag_set(object.at(keys::yilin_ban));
    values.renjiao_pep_ban = is_flag_set(object.at(keys::renjiao_pep_ban));
    return values;
}

}  // namespace

StartupRead read_startup_settings(const QString& path) {
    SettingsRead read = read_settings(path);
    if (read.status == SettingsStatus::ok && !has_startup_keys(read.object)) {
        read.status = SettingsStatus::key_missing;
    }
    if (read.status == SettingsStatus::ok) {
        return StartupRead{startup_values(read.object), SettingsStatus::ok, false, {}};
    }
    const SettingsResult reset = write_default_settings(path);
    return StartupRead{startup_values(default_settings()), read.status, reset.ok(), reset.reason};
}

}  // namespace settings
