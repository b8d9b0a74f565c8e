#pragma once
// A1 notation: "B3", "$B$3", "A1:B6" (either corner first), as the object model accepts it.

#include "sheet_data.h"

#include <QString>

#include <optional>
#include <string_view>

namespace spreadsheet {

// One cell, letters then digits, each optionally after '$'; letters in either case.
// nullopt when malformed or outside the sheet's max_rows × max_columns.
std::optional<CellAddress> parse_cell_reference(std::string_view text);
std::optional<CellAddress> parse_cell_reference(const QString& text);

// A cell or a rectangle "first:last"; the corners may come in any order.
std::optional<CellRange> parse_range_reference(std::string_view text);
std::optional<CellRange> parse_range_reference(const QString& text);

QString column_letters(int column);            // 0 → "A", 26 → "AA"
QString cell_reference(CellAddress cell);      // {2, 1} → "B3"
QString range_reference(const CellRange& range);  // "A1:B6"; a single cell as "B3"

}  // namespace spreadsheet
