#pragma once
// How far an unwrapped text runs past its cell: over the empty cells beside it, as spreadsheet
// programs draw it.

#include "model/sheet_data.h"
#include "picture/range_geometry.h"

#include <QRect>

#include <vector>

namespace spreadsheet {

// The pixels (96 dpi, from the range's corner) an unwrapped text of cell `cell` may cover when
// it needs `left_extra` more pixels on its left and `right_extra` on its right: its own cell
// widened over neighbouring cells of the same row that hold no text and belong to no merge,
// within the range, as far as the text needs. A neighbour with text stops it (the text is clipped
// there). Only single cells overflow, never merges.
QRect overflow_rect(const SheetData& sheet, const RangeGeometry& geometry, const std::vector<CellRange>& merges,
                    CellAddress cell, int left_extra, int right_extra);

}  // namespace spreadsheet
