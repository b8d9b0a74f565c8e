#pragma once

namespace platform {

// Whether a use of a cue falls silent while 静音 is ticked. The rule belongs to the use:
// one file may obey mute in one handler and play always in another.
enum class CueRule {
    obeys_mute,
    always,
};

}  // namespace platform
