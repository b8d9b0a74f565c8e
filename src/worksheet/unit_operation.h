#pragma once
// The operation behind every unit button: builds, previews and saves the unit's workbook.

#include "build_display.h"
#include "generator_state.h"
#include "sheet_layout.h"
#include "question_bank.h"
#include "random_generator.h"
#include "unit_member_table.h"

#include <exception>
#include <optional>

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
// builds `var` sheet passes in a spreadsheet instance of its own, saves the workbook, then shows
// the preview or placeholder picture, reports its path in the status box, remembers it for
// printing and plays the done cue. A build that fails closes and quits its instance, keeps every
// earlier file, readyfor_print and what the preview pane showed, plays no cue and says "生成失败："
// and why in the status box.
void run_unit_operation(const UnitTableRow& row, UnitOperationContext& context);

// Why the row cannot be built in the edition and mode (no sentences for the grade, no such unit),
// in the words the status box shows; nullopt when it can.
std::optional<QString> unit_refusal(const UnitTableRow& row, bank::Edition edition, Mode mode,
                                    const bank::QuestionBank& question_bank);

// The unit a sheet pass builds from: the bank's unit of the row, or the semester merged afresh.
// The row must be offered by the bank (see unit_refusal).
bank::BankUnit pass_unit(const UnitTableRow& row, const bank::Bank& bank);

// The layout options in force: font size, borders and the two layout sizes.
LayoutOptions layout_options(const GeneratorState& state);

// "生成失败：" and the reason, the status of a build that failed.
QString failure_status(const std::exception& error);

// The edition a build uses: the edition variable's, 译林版 when it holds neither edition.
bank::Edition current_edition(const GenerationOptions& options);

}  // namespace worksheet
