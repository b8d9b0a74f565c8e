// Pictures shown in the preview pane and the audio-failure window.
#pragma once

#include "picture.h"

namespace assets {

// The welcome picture of a first run: a greeting and the three steps of a build.
Picture welcome_picture();
// The placeholder shown after a build while the preview is off.
Picture preview_off_picture();
// The message of the audio-failure window: no sound device, the program runs silently.
Picture no_sound_device_picture();

}  // namespace assets
