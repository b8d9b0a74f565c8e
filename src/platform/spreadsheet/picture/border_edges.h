#pragma once
// The border lines of a range's cells as rectangles to fill, at 96 dpi from the range's corner.

#include "model/sheet_data.h"
#include "picture/range_geometry.h"

#include <QRect>

#include <vector>

namespace spreadsheet {

struct BorderSegment {
    QRect rect;         // pixels covered by the line
    BorderLine line;
};

// Line thickness in pixels at 96 dpi: hairline and thin 1, medium 2, thick 3.
int border_thickness(const BorderLine& line);

// Every visible edge of the range's cells, once: where two cells share an edge the heavier of
// their two lines wins; edges inside a merge and edges of hidden cells (no width or height) are
// not drawn. A line sits on the last pixel of the cell left of or above it (the grid line's
// place), widening into the next cell, and stays inside the range.
std::vector<BorderSegment> border_segments(const SheetData& sheet, const RangeGeometry& geometry,
                                           const std::vector<CellRange>& merges);

}  // namespace spreadsheet
