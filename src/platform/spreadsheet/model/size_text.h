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
// number, or the number and the allowed range.
double parse_size_text(const QString& text, const SizeKind& kind, const QString& operation);

}  // namespace spreadsheet
