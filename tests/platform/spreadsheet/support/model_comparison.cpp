#include "model_comparison.h"

#include "model/a1_notation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace spreadsheet::testing {
namespace {

// A default size counts as unset, and a line break in the value as wrap text.
CellFormat normalised(const Cell& cell) {
    CellFormat format = cell.format;
    if (format.font_size == default_font_size) format.font_size.reset();
    format.wrap_text = cell.wraps();
    return format;
}

std::vector<QString> merge_names(const SheetData& sheet) {
    std::vector<QString> names;
    for (const auto& merge : sheet.merges) names.push_back(range_reference(merge));
    std::sort(names.begin(), names.end());
    return names;
}

std::string describe(const CellFormat& f) {
    return QStringLiteral("size %1 align %2 wrap %3 borders %4/%5 %6/%7 %8/%9 %10/%11")
        .arg(f.effective_font_size()).arg(f.horizontal_alignment).arg(f.wrap_text)
        .arg(f.left.line_style).arg(f.left.weight).arg(f.top.line_style).arg(f.top.weight)
        .arg(f.bottom.line_style).arg(f.bottom.weight).arg(f.right.line_style).arg(f.right.weight)
        .toStdString();
}

}  // namespace

void expect_same_sheet(const SheetData& expected, const SheetData& actual) {
    SCOPED_TRACE("sheet " + expected.name.toStdString());
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.cells.size(), expected.cells.size());
    for (const auto& [address, cell] : expected.cells) {
        const std::string where = cell_reference(address).toStdString();
        auto it = actual.cells.find(address);
        if (it == actual.cells.end()) {
            ADD_FAILURE() << "no cell " << where;
            continue;
        }
        EXPECT_EQ(it->second.value, cell.value) << where;
        EXPECT_EQ(describe(normalised(it->second)), describe(normalised(cell))) << where;
    }
    EXPECT_EQ(merge_names(actual), merge_names(expected));
    EXPECT_EQ(actual.row_heights, expected.row_heights);
    EXPECT_EQ(actual.column_widths.size(), expected.column_widths.size());
    for (const auto& [column, width] : expected.column_widths)
        EXPECT_NEAR(actual.column_width(column), width, 0.005) << "column " << column_letters(column).toStdString();
}

void expect_same_workbook(const WorkbookData& expected, const WorkbookData& actual) {
    ASSERT_EQ(actual.sheets.size(), expected.sheets.size());
    EXPECT_EQ(actual.active_sheet, expected.active_sheet);
    for (size_t i = 0; i < expected.sheets.size(); ++i) expect_same_sheet(expected.sheets[i], actual.sheets[i]);
}

}  // namespace spreadsheet::testing
