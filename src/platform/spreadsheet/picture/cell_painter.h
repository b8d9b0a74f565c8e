#pragma once
// Drawing a range's cells with a painter, shared by the picture and by printing.

#include "model/sheet_data.h"
#include "picture/range_geometry.h"

#include <QPointF>

class QPainter;

namespace spreadsheet {

// Draws the texts and border lines of the geometry's range with `painter`, the range's top-left
// corner at `origin` (device units). Sizes are 96-dpi pixels scaled to the device's resolution;
// font sizes are points on the device. Draws no background and no grid lines. A merge is drawn as
// one cell over the part of it inside the range; its text only when its first cell is inside.
void paint_cells(QPainter& painter, const SheetData& sheet, const RangeGeometry& geometry,
                 QPointF origin = {});

}  // namespace spreadsheet
