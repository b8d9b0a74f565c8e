#pragma once
// gtest checks that two workbook models hold the same content.

#include "model/sheet_data.h"

namespace spreadsheet::testing {

// Same sheets in the same order with the same names, cells (values and formats; a font size of
// the default counts as unset), merges (in any order), row heights and column widths (to the
// hundredth of a character), and the same active sheet.
void expect_same_workbook(const WorkbookData& expected, const WorkbookData& actual);
void expect_same_sheet(const SheetData& expected, const SheetData& actual);

}  // namespace spreadsheet::testing
