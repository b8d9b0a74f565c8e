#pragma once
// Where the columns and rows of a range lie when drawn at 96 dpi, measured in pixels from the
// range's top-left corner.

#include "model/sheet_data.h"

#include <QRect>

#include <vector>

namespace spreadsheet {

class RangeGeometry {
public:
    RangeGeometry(const SheetData& sheet, const CellRange& range);

    const CellRange& range() const { return range_; }
    int width() const { return column_edges_.back(); }
    int height() const { return row_edges_.back(); }
    // Left edge of a column of the range; last_column + 1 gives the right edge of the range.
    int column_edge(int column) const { return column_edges_[column - range_.first_column]; }
    // Top edge of a row of the range; last_row + 1 gives the bottom edge of the range.
    int row_edge(int row) const { return row_edges_[row - range_.first_row]; }
    // The rectangle of cells that lie inside the range.
    QRect rect_of(const CellRange& cells) const;

private:
    CellRange range_;
    std::vector<int> column_edges_;
    std::vector<int> row_edges_;
};

}  // namespace spreadsheet
