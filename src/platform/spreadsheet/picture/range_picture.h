#pragma once
// A picture of a range of a sheet as a spreadsheet program shows it on screen.

#include "model/sheet_data.h"
#include "picture/cell_painter.h"

#include <QImage>

#include <vector>

namespace spreadsheet {

// Renders the cells of `range` at 96 dpi on white: cell texts at their font size in the declared
// font's face with Chinese glyphs from a CJK face, left-aligned unless centred, bottom-aligned,
// wrapped where the cell wraps, an unwrapped text running on over empty neighbour cells, merges
// drawn as one cell, and the cells' border lines. No grid lines. Throws EngineError
// ("CopyPicture") for a range outside the sheet, a range without visible cells, a picture too
// large to allocate, or when no QGuiApplication runs (text needs its fonts). When `placed` is
// given, every line of text drawn is added to it (paint_cells).
QImage render_range_picture(const SheetData& sheet, const CellRange& range,
                            std::vector<PlacedLine>* placed = nullptr);

// Pixel sizes of the rendering, shared with printing: a column of width w characters is
// d·w + 5 pixels with d the declared font's max_digit_width() (7 for Calibri and Carlito), 0 when
// w is 0; a row of h points is h·96/72 pixels.
int column_pixels(double width_in_characters);
int row_pixels(double height_in_points);

}  // namespace spreadsheet
