#include "picture/text_overflow.h"

#include <algorithm>

namespace spreadsheet {

namespace {

bool free_for_overflow(const SheetData& sheet, const std::vector<CellRange>& merges, CellAddress cell) {
    const auto it = sheet.cells.find(cell);
    if (it != sheet.cells.end() && !it->second.value.isEmpty()) return false;
    return std::none_of(merges.begin(), merges.end(), [&](const CellRange& merge) { return merge.contains(cell); });
}

// The last column, stepping by `step` from `column`, whose cells the text may still cover to
// gain `extra` pixels.
int farthest_column(const SheetData& sheet, const RangeGeometry& geometry, const std::vector<CellRange>& merges,
                    CellAddress cell, int step, int extra) {
    const CellRange& range = geometry.range();
    int column = cell.column;
    int gained = 0;
    while (gained < extra) {
        const int next = column + step;
        if (next < range.first_column || next > range.last_column) break;
        if (!free_for_overflow(sheet, merges, {cell.row, next})) break;
        gained += geometry.column_edge(next + 1) - geometry.column_edge(next);
        column = next;
    }
    return column;
}

}  // namespace

QRect overflow_rect(const SheetData& sheet, const RangeGeometry& geometry, const std::vector<CellRange>& merges,
                    CellAddress cell, int left_extra, int right_extra) {
    const int first = farthest_column(sheet, geometry, merges, cell, -1, left_extra);
    const int last = farthest_column(sheet, geometry, merges, cell, +1, right_extra);
    return geometry.rect_of({cell.row, first, cell.row, last});
}

}  // namespace spreadsheet
