#include "contributor.h"

#include "item_builder.h"
#include "unit_operation.h"

namespace super {

void super_contributor(const QueuedUnit& unit, worksheet::Mode mode, const bank::QuestionBank& question_bank,
                       worksheet::RandomGenerator& random, const IntermediateFiles& files) {
    const worksheet::UnitTableRow& row = *unit.row;
    if (const auto refused = worksheet::unit_refusal(row, unit.edition, mode, question_bank))
        throw std::runtime_error(refused->toStdString());
    const bank::Bank& bank = *question_bank.find(*row.bank_address(unit.edition, mode));
    const worksheet::UnitItems items = worksheet::item_builder(worksheet::pass_unit(row, bank), mode, random);
    files.append_questions(items.all_questions);
    files.append_answers(items.all_questions_answer);
}

}  // namespace super
