#pragma once
// The blanking rules of the fill-in modes: letters of an entry replaced by "_".

#include "random_generator.h"

#include <QString>

namespace worksheet {

// Whether an entry can be blanked: at least one letter, and at least two letters when it is
// longer than one character. Otherwise the draws below would never end.
bool entry_can_be_blanked(const QString& entry);

// 填空A: draws positions until one holds a letter, then blanks the first occurrence of that letter.
QString tiankong_A(const QString& entry, RandomGenerator& random);

// 填空B: draws ordered pairs of distinct positions until both hold letters, then blanks the first
// occurrence of the first letter and, in that result, the first occurrence of the second.
// A one-character entry is blanked by 填空A.
QString tiankong_B(const QString& entry, RandomGenerator& random);

// 填空AB: draws 1 or 2, then applies 填空A or 填空B with draws of its own.
QString tiankong_AB(const QString& entry, RandomGenerator& random);

}  // namespace worksheet
