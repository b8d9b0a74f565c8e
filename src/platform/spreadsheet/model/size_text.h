#pragma once
// Sizes that arrive as decimal texts (column widths, row heights).

#include <QString>

namespace spreadsheet {

// The number the text holds (surrounding blanks allowed, '.' as decimal point), checked to lie in
// [0, maximum]. Throws EngineError(operation, reason): reason names the text that is no number,
// or the number and the allowed range with `unit`.
double parse_size_text(const QString& text, double maximum, const QString& unit,
                       const QString& operation);

// A column width in character widths, 0 to max_column_width; a row height in points, 0 to
// max_row_height. The one check of both sizes, wherever they are typed or applied.
double parse_column_width(const QString& text, const QString& operation);
double parse_row_height(const QString& text, const QString& operation);

}  // namespace spreadsheet
