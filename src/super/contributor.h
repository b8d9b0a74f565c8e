#pragma once
// One queued unit's share of one super sheet: its items drawn afresh and appended to the
// intermediate files.

#include "intermediate_files.h"

#include "question_bank.h"
#include "random_generator.h"
#include "unit_member_table.h"

namespace super {

// A queued unit as the super build calls it: its row and the edition it was queued in, so its
// items come from the bank the queue listing named.
struct QueuedUnit {
    const worksheet::UnitTableRow* row = nullptr;
    bank::Edition edition = bank::Edition::yilin;
};

// Builds the unit's question and answer items in the mode with item_builder, then appends all
// questions to the question file and all answers to the answer file (created empty when the mode
// has none). Throws std::runtime_error when the unit cannot be built in its edition and mode, and
// IntermediateFileError when a file cannot be written.
void super_contributor(const QueuedUnit& unit, worksheet::Mode mode, const bank::QuestionBank& question_bank,
                       worksheet::RandomGenerator& random, const IntermediateFiles& files);

}  // namespace super
