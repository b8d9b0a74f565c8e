#pragma once
// The operation behind every unit button: builds, previews and saves the unit's workbook.

#include "build_display.h"
#include "generator_state.h"
#include "question_bank.h"
#include "random_generator.h"
#include "unit_member_table.h"

namespace platform {
class CuePlayer;
}

namespace worksheet {

struct UnitOperationContext {
    const bank::QuestionBank& question_bank;
    GeneratorState& state;
    BuildDisplay& display;
    platform::CuePlayer* cues;   // null: no sound
    RandomGenerator& random;
};

// Runs the unit operation of one table row with the options in force: empties the super queue,
// builds `var` sheet passes in a spreadsheet instance of its own, shows the preview or placeholder
// picture, saves the workbook, then reports its path in the status box, remembers it for printing
// and plays the done cue. A build that fails closes and quits its instance, keeps every earlier
// file and readyfor_print, plays no cue and says "生成失败：" and why in the status box.
void run_unit_operation(const UnitTableRow& row, UnitOperationContext& context);

// The edition a build uses: the edition variable's, 译林版 when it holds neither edition.
bank::Edition current_edition(const GenerationOptions& options);

}  // namespace worksheet
