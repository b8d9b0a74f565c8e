#pragma once
// The largest workbook a build makes: 100 pages with answers, 200 word sheets of two columns of
// 165 items each, borders on, items at 16.5 points, laid out through the object model.

#include "automation/spreadsheet.h"

namespace spreadsheet::bench {

inline constexpr int largest_page_count = 100;
inline constexpr int items_per_column = 165;

// Adds the 200 sheets to the workbook, deletes its initial sheet and selects the first page.
void build_largest_workbook(Workbook& workbook);

}  // namespace spreadsheet::bench
