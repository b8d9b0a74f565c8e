#pragma once
// Drawing a range's cells with a painter, shared by the picture and by printing.

#include "model/sheet_data.h"
#include "picture/range_geometry.h"

#include <QPointF>
#include <QRectF>

#include <vector>

class QPainter;

namespace spreadsheet {

// Where one line of a cell's text was drawn: the cell's box (its merge's part inside the range)
// and the line's rectangle, in device units. A line outside its box is cut where the box ends.
struct PlacedLine {
    CellAddress cell;
    QRectF box;
    QRectF line;
};

// Draws the texts and border lines of the geometry's range with `painter`, the range's top-left
// corner at `origin` (device units). Sizes are 96-dpi pixels scaled to the device's resolution;
// font sizes are points on the device. Draws no background and no grid lines. A merge is drawn as
// one cell over the part of it inside the range; its text only when its first cell is inside.
// Texts are laid out as a spreadsheet program prints them: bottom-aligned, lines spaced by the
// faces' ascent and descent; a wrapped text taller than its cell keeps its last lines and is cut
// at the cell's top edge; an unwrapped text wider than its cell runs on over empty neighbours
// within the range and is clipped at the first neighbour holding text. When `placed` is given,
// every line drawn is added to it.
void paint_cells(QPainter& painter, const SheetData& sheet, const RangeGeometry& geometry,
                 QPointF origin = {}, std::vector<PlacedLine>* placed = nullptr);

}  // namespace spreadsheet
