#pragma once
// How members of the settings file are read, whatever JSON type a hand edit gave them.

#include "settings_keys.h"

#include <QString>

namespace settings {

// A flag is set unless it is zero, false, null, an empty text, an empty array or an empty object.
bool is_flag_set(const SettingsObject& value);

// A layout size as the text handed to the spreadsheet: a text as it is, any other value as
// its JSON text (a number 43 gives "43", 24.8 gives "24.8").
QString size_text(const SettingsObject& value);

}  // namespace settings
