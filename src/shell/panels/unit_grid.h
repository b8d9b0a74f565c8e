#pragma once
// The cells of a grade panel: three columns of twelve, filled column by column.

#include <QString>

#include <vector>

namespace shell {

inline constexpr int unit_grid_rows = 12;
inline constexpr int unit_grid_columns = 3;

// Column-first cells (column 0 rows 0–11, then column 1, then column 2): the name of the unit
// row whose button stands there, or an empty name for a blank button.
using UnitGrid = std::vector<QString>;

// The given rows in column-first order, blank buttons taking the cells left over.
UnitGrid column_first_grid(const std::vector<QString>& row_names);

// The grid all six panels start with: the grade's 18 rows in table order (first semester units
// 1–8 and its whole semester, then the second semester's).
UnitGrid yilin_grid(int grade);

inline int grid_column(int cell) { return cell / unit_grid_rows; }
inline int grid_row(int cell) { return cell % unit_grid_rows; }

}  // namespace shell
