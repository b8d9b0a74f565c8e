#pragma once
// The unit grid a grade panel holds under an edition: the rows the edition offers for the grade,
// in table order, laid column after column, blank buttons in the cells left over. Under 译林版
// that is the grid every panel starts with (18 buttons); under 人教版（PEP） grades 3 to 5 get 14
// and grade 6 gets 12.

#include "unit_grid.h"

#include "bank_address.h"

namespace editions {

shell::UnitGrid edition_grid(int grade, bank::Edition edition);

// The panels an edition switch rebuilds; panels 1 and 2 keep the grid they start with.
inline constexpr int first_rebuilt_grade = 3;
inline constexpr int last_rebuilt_grade = 6;

}  // namespace editions
