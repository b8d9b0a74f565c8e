#pragma once
// Sizes that arrive as decimal texts (column widths, row heights).

#include <QString>

namespace spreadsheet {

// The number the text holds (surrounding blanks allowed, '.' as decimal point), checked to lie in
// [0, maximum]. Throws EngineError(operation, reason): reason names the text that is no number,
// or the number and the allowed range with `unit`.
double parse_size_text(const QString& text, double maximum, const QString& unit,
                       const QString& operation);

}  // namespace spreadsheet
