#pragma once
// Reading drawn pictures back in tests: where the ink is.

#include "model/sheet_data.h"

#include <QImage>
#include <QRect>

#include <utility>
#include <vector>

namespace spreadsheet::testing {

// A cell holding `value` with the given alignment and font size.
Cell text_cell(const QString& value, int alignment = xl_general, double points = default_font_size);

bool is_ink(QRgb pixel);                                // clearly darker than the white ground
QRect ink_bounds(const QImage& image, const QRect& area);   // null when the area holds no ink
QRect ink_bounds(const QImage& image);
// Rows of `area` holding ink, merged into bands: the number of separate text lines.
int ink_bands(const QImage& image, const QRect& area);
// The same bands, top to bottom, each as the first and last row (y) it covers.
std::vector<std::pair<int, int>> ink_band_rows(const QImage& image, const QRect& area);
// Ink pixels of column x from from_y to to_y, and of row y from from_x to to_x (inclusive).
int ink_count_down(const QImage& image, int x, int from_y, int to_y);
int ink_count_across(const QImage& image, int y, int from_x, int to_x);

}  // namespace spreadsheet::testing
