// The spoken message of the reseller window, made with espeak-ng (Mandarin voice) and
// converted by sox to the program's WAV format. Both tools are needed only to regenerate it.
#pragma once

#include "cue_sounds.h"

#include <optional>

namespace assets {

// The speech as a WAV file, or nothing with error set when a tool is missing or fails.
std::optional<SoundFile> reseller_speech(QString* error);

}  // namespace assets
