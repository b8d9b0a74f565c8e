#pragma once
// The shape check a settings file passes before it is parsed into an object: one streaming pass
// that counts nesting and values, so a hostile file is refused before it costs time or stack.

#include "settings_status.h"

#include <QByteArray>

namespace settings {

// ok when `content` is one JSON text within the depth and value bounds of settings_limits.h;
// too_complex when it goes past them, unparsable when it is no JSON text.
SettingsStatus check_settings_shape(const QByteArray& content);

}  // namespace settings
