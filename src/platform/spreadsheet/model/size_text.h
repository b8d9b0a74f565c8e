#pragma once
// Sizes that arrive as decimal texts (column widths, row heights).

#include <QString>

namespace spreadsheet {

// What a size text stands for: its largest value, its unit, and both in Chinese words.
struct SizeKind {
    double maximum;
    QString unit;            // "points"
    QString chinese_name;    // "行高"
    QString chinese_unit;    // "磅"
};

// The number the text holds (surrounding blanks allowed, '.' as decimal point), checked to lie in
// [0, kind.maximum]. Throws EngineError(operation, …): the reason names the text that is no
// number (at most its first characters), or the number and the allowed range.
double parse_size_text(const QString& text, const SizeKind& kind, const QString& operation);

// A column width in character widths, 0 to max_column_width; a row height in points, 0 to
// max_row_height. The one check of both sizes, wherever they are typed or applied.
double parse_column_width(const QString& text, const QString& operation);
double parse_row_height(const QString& text, const QString& operation);

}  // namespace spreadsheet
