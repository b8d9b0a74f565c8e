#include "settings_keys.h"

namespace settings {

SettingsObject default_settings() {
    SettingsObject object = SettingsObject::object();
    object[keys::jingyin] = 0;
    object[keys::zihao_xialakuang_tixing] = 1;
    object[keys::putongtixing_column_width] = "43";
    object[keys::putongtixing_row_height] = "24.8";
    object[keys::print_preview] = 0;
    object[keys::yilin_ban] = 1;
    object[keys::renjiao_pep_ban] = 0;
    return object;
}

}  // namespace settings
