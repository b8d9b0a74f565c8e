#pragma once
// The members of the settings file: their names and the first-run defaults.

#include <nlohmann/json.hpp>

namespace settings {

// The parsed settings file; ordered so that a rewrite keeps the members where they were.
using SettingsObject = nlohmann::ordered_json;

namespace keys {
inline constexpr char jingyin[] = "jingyin";
inline constexpr char zihao_xialakuang_tixing[] = "zihao_xialakuang_tixing";
inline constexpr char putongtixing_column_width[] = "putongtixing_column_width";
inline constexpr char putongtixing_row_height[] = "putongtixing_row_height";
inline constexpr char print_preview[] = "print_preview";
inline constexpr char yilin_ban[] = "yilin_ban";
inline constexpr char renjiao_pep_ban[] = "renjiao_pep_ban";
}  // namespace keys

// The seven members with their defaults, in the order a first run writes them.
SettingsObject default_settings();

}  // namespace settings
