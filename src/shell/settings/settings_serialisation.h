#pragma once
// The one-line text form of the settings file.

#include "settings_keys.h"

#include <string>

namespace settings {

// Writes `value` on one line: ", " between members and elements, ": " after keys, no other
// white space, no final line break; texts with JSON escapes and every character outside ASCII
// as \u escapes of four lower-case hex digits (UTF-16 code units), so the result is pure ASCII.
// Members keep their order; any depth of nesting is written without recursion. Throws
// nlohmann::json::type_error for a text that is not UTF-8.
std::string serialise_settings(const SettingsObject& value);

}  // namespace settings
