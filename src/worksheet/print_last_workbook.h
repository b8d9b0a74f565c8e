#pragma once
// The print button: prints the workbook the last build saved on the default printer.

#include "build_display.h"
#include "generator_state.h"

namespace platform {
class CuePlayer;
}

namespace worksheet {

// The hint shown when no build has saved a workbook yet.
extern const QString print_hint;

// Before any build: the hint and the warning cue (whatever 静音 says). Otherwise opens
// readyfor_print, unchanged, in a hidden instance of its own, prints every sheet, closes without
// saving and quits; a file that is gone, a file past the reader's bounds, a printer that refuses
// or any other failure (memory included) is reported in the status box, never ends the program.
void daying(GeneratorState& state, BuildDisplay& display, platform::CuePlayer* cues);

}  // namespace worksheet
