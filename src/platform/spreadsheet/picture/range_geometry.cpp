#include "picture/range_geometry.h"

#include "picture/range_picture.h"

namespace spreadsheet {

RangeGeometry::RangeGeometry(const SheetData& sheet, const CellRange& range) : range_(range) {
    column_edges_.reserve(range.column_count() + 1);
    column_edges_.push_back(0);
    for (int column = range.first_column; column <= range.last_column; ++column)
        column_edges_.push_back(column_edges_.back() + column_pixels(sheet.column_width(column)));
    row_edges_.reserve(range.row_count() + 1);
    row_edges_.push_back(0);
    for (int row = range.first_row; row <= range.last_row; ++row)
        row_edges_.push_back(row_edges_.back() + row_pixels(sheet.row_height(row)));
}

QRect RangeGeometry::rect_of(const CellRange& cells) const {
    const int left = column_edge(cells.first_column);
    const int top = row_edge(cells.first_row);
    return QRect(left, top, column_edge(cells.last_column + 1) - left,
                 row_edge(cells.last_row + 1) - top);
}

}  // namespace spreadsheet
