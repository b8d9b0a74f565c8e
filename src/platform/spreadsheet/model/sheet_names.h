#pragma once
// Rules for sheet names, as spreadsheet programs apply them.

#include <QString>

namespace spreadsheet {

inline constexpr int max_sheet_name_length = 31;

// Why the name cannot name a sheet (empty, too long, a character of []:*?/\, or a leading or
// trailing apostrophe); empty when it can.
QString sheet_name_problem(const QString& name);

// Sheet names compare without regard to case: "sheet1" names the sheet "Sheet1".
bool same_sheet_name(const QString& a, const QString& b);

}  // namespace spreadsheet
