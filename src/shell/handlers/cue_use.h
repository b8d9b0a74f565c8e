#pragma once
// One use of a sound cue: the file, its mute rule and the mute variable read at that moment.

#include "cue_rule.h"
#include "generation_options.h"

#include <QString>

namespace platform {
class CuePlayer;
}

namespace shell {

// Plays `file` of the data folder unless the rule obeys mute and 静音 is ticked now; a missing
// player (no sound) drops the cue.
void play_cue(platform::CuePlayer* cues, const QString& file, platform::CueRule rule,
              const worksheet::GenerationOptions& options);

// The cue player with the options whose 静音 it obeys, for the secondary windows.
struct CueAccess {
    platform::CuePlayer* cues = nullptr;                      // null: no sound
    const worksheet::GenerationOptions* options = nullptr;    // 静音 as it is at each cue
    void play(const char* file, platform::CueRule rule) const;
};

}  // namespace shell
