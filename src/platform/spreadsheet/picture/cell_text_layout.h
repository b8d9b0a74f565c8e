#pragma once
// How a cell's text is laid out inside its cell: the area it may fill and the lines a wrapped
// text breaks into. The drawing and the fitting of rows to their texts share it, so a row is
// sized by the very lines that are drawn.

#include "picture/cell_fonts.h"

#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <vector>

namespace spreadsheet {

// The part of a cell's box (device units) that its text fills: 2 pixels in from the left edge, 3
// from the right and 2 up from the bottom, in 96-dpi pixels scaled by the device's `scale_x` and
// `scale_y`.
QRectF text_area(const QRectF& box, double scale_x, double scale_y);

// The text a wrapped cell lays out: its line breaks as forced breaks within one paragraph.
QString wrapped_layout_text(const QString& value);

// Breaks the layout's text (wrapped_layout_text) into lines at most `width` device units long, at
// word boundaries and inside words too long for a line, and returns each line's extent: the
// declared face's, or both faces' where the line holds a CJK glyph. The layout is left with its
// lines made, for the caller to place and draw.
std::vector<LineExtent> break_into_lines(QTextLayout& layout, const CellFont& font, int alignment, double width);

// Places the broken lines of the layout bottom-aligned in an area `area_height` high, each as high
// as its extent, and returns where each line lies, from the area's top-left corner. Lines taller
// together than the area rise above its top.
std::vector<QRectF> place_lines(QTextLayout& layout, const std::vector<LineExtent>& extents, double area_height);

// Where an unwrapped text of `width` device units lies in the area: on the baseline the declared
// face puts above the area's bottom, left-aligned unless centred or right-aligned, as high as
// `extent` (the text may be wider than the area).
QRectF single_line_rect(const QRectF& area, const CellFont& font, const LineExtent& extent, int alignment, double width);

}  // namespace spreadsheet
