#pragma once
// The settings start-up needs, read once; a file it cannot use is reset to the defaults.

#include "settings_status.h"

#include <QString>

namespace settings {

struct StartupSettings {
    QString column_width;  // putongtixing_column_width, as text
    QString row_height;    // putongtixing_row_height, as text
    bool jingyin = false;
    bool print_preview = false;
    bool yilin_ban = false;
    bool renjiao_pep_ban = false;
};

struct StartupRead {
    StartupSettings settings;
    // ok, or why the file could not be used; the settings are then the defaults.
    SettingsStatus problem = SettingsStatus::ok;
    // Whether the defaults were written over an unusable file (false when that write failed).
    bool reset_written = false;
    // Why the defaults could not be written, when they could not.
    QString reset_failure;

    bool was_reset() const { return problem != SettingsStatus::ok; }
};

// Reads the six members start-up uses. A file that is missing, unreadable, not one JSON
// object, past the bounds of settings_limits.h or lacking one of them is rewritten with the
// defaults, and `problem` says why.
StartupRead read_startup_settings(const QString& path);

}  // namespace settings
