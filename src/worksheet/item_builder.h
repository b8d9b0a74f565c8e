#pragma once
// Turns one bank unit into the items of one sheet pass: question and answer texts, one per entry,
// in the unit's order, in the chosen exercise mode.

#include "bank_unit.h"
#include "exercise_mode.h"
#include "random_generator.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace worksheet {

struct UnitItems {
    QStringList all_questions;
    QStringList all_questions_answer;   // parallel to the questions; empty in 中英文
    int tishu = 0;                      // the number of entries of the unit
};

// A unit holding an entry that no item can be built from (the empty placeholder sentence, or an
// entry without the letters or words the draws need). Raised before any draw.
class UnbuildableUnit : public std::runtime_error {
public:
    explicit UnbuildableUnit(const QString& entry);
    const QString& entry() const { return entry_; }

private:
    QString entry_;
};

// The separator between an entry and its gloss, in either order.
inline const QString entry_gloss_separator = QStringLiteral("  ");

// Builds all items afresh; the blank modes and 连词成句 draw from `random`. Throws UnbuildableUnit.
UnitItems item_builder(const bank::BankUnit& unit, Mode mode, RandomGenerator& random);

}  // namespace worksheet
