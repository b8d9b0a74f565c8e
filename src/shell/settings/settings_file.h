#pragma once
// Reading and rewriting the settings file. Every reader opens the file when it needs it;
// nothing is cached between two calls.

#include "settings_keys.h"
#include "settings_status.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace settings {

struct SettingsRead {
    SettingsObject object;  // the parsed object; empty unless status is ok
    SettingsStatus status = SettingsStatus::ok;
};

// Reads the whole file as UTF-8 and parses it as one JSON object. A file larger than, nested
// deeper than or holding more values than settings_limits.h allows is refused before it is
// parsed (too_large, too_complex).
SettingsRead read_settings(const QString& path);

// Writes `object` whole in the one-line form through a temporary file in the same folder that
// is renamed over `path`, every write and the flush checked, so a failed write (a full disk, a
// read-only folder) leaves the earlier file byte for byte and says why. A symbolic link at
// `path` is replaced by the file, never followed.
SettingsResult write_settings(const QString& path, const SettingsObject& object);

// The first-run file: the seven defaults, replacing whatever the file held.
SettingsResult write_default_settings(const QString& path);

// Member names with their new values, e.g. {{keys::jingyin, 1}}.
using SettingChanges = std::vector<std::pair<std::string, SettingsObject>>;

// Reads the file whole, sets each given member (an existing one keeps its place, a new one
// goes at the end) and writes the file whole. A file that cannot be read or parsed as an
// object makes it give up before writing, so the file stays as it was.
SettingsResult settings_update(const QString& path, const SettingChanges& changes);

// One flag read afresh from the file; nullopt when the file cannot be read or lacks `key`.
std::optional<bool> read_flag(const QString& path, const std::string& key);

}  // namespace settings
