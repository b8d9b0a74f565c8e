#include "picture/text_fit.h"

#include "picture/range_picture.h"

#include <algorithm>
#include <optional>

namespace spreadsheet {

namespace {

double columns_width(const SheetData& sheet, int first, int last) {
    double width = 0;
    for (int column = first; column <= last; ++column) width += column_pixels(sheet.column_width(column));
    return width;
}

// The box of the cell's text: its own cell, or its merge when it is the merge's first cell;
// nullopt for a cell hidden inside a merge.
std::optional<CellRange> text_box(const SheetData& sheet, CellAddress cell) {
    const CellRange* merge = sheet.merge_at(cell);
    if (!merge) return CellRange{cell.row, cell.column, cell.row, cell.column};
    if (merge->first_row != cell.row || merge->first_column != cell.column) return std::nullopt;
    return *merge;
}

// Calls visit(address, cell, box) for every cell of the range with a text in a box of its own.
template <typename Visit>
void for_each_text(const SheetData& sheet, const CellRange& range, Visit&& visit) {
    for (auto it = sheet.cells.lower_bound({range.first_row, range.first_column});
         it != sheet.cells.end() && it->first.row <= range.last_row; ++it) {
        if (!range.contains(it->first) || it->second.value.isEmpty()) continue;
        if (const auto box = text_box(sheet, it->first)) visit(it->first, it->second, *box);
    }
}

}  // namespace

std::vector<CellAddress> overwide_cells(const SheetData& sheet, const CellRange& range, TextMeasure& measure) {
    std::vector<CellAddress> cells;
    for_each_text(sheet, range, [&](CellAddress address, const Cell& cell, const CellRange& box) {
        if (!cell.wraps() && measure.wider_than_box(cell, columns_width(sheet, box.first_column, box.last_column)))
            cells.push_back(address);
    });
    return cells;
}

std::map<int, double> rows_lower_than_their_texts(const SheetData& sheet, const CellRange& range,
                                                  TextMeasure& measure) {
    std::map<int, int> needed;   // 96-dpi pixels by row
    for_each_text(sheet, range, [&](CellAddress address, const Cell& cell, const CellRange& box) {
        if (box.row_count() != 1) return;
        // A one-line text no higher than its row at most cannot raise it.
        if (!cell.wraps() &&
            measure.one_line_surely_fits(cell.format.effective_font_size(), row_pixels(sheet.row_height(address.row))))
            return;
        const int pixels = measure.needed_pixels(cell, columns_width(sheet, box.first_column, box.last_column));
        int& row = needed[address.row];
        row = std::max(row, pixels);
    });
    std::map<int, double> rows;
    for (const auto& [row, pixels] : needed) {
        const double points = std::min(max_row_height, pixels * 72.0 / 96.0);
        if (row_pixels(sheet.row_height(row)) < row_pixels(points)) rows.emplace(row, points);
    }
    return rows;
}

}  // namespace spreadsheet
