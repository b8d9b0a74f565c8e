#pragma once
// How much room the texts of a sheet's cells take, measured with the layout that draws them: on
// the picture's 96-dpi screen and on the printed page alike, since fonts break lines a little
// differently at different resolutions. Rows sized by it show every line in the picture, in
// print and in other spreadsheet programs, which space the lines of a cell by the declared
// font's line spacing.

#include "model/sheet_data.h"
#include "picture/text_measure.h"

#include <QString>

#include <map>
#include <vector>

namespace spreadsheet {

// The cells of the range whose text, on one line, is wider than its cell (or merge) leaves room
// for at some resolution; wrapped cells are not listed.
std::vector<CellAddress> overwide_cells(const SheetData& sheet, const CellRange& range, TextMeasure& measure);

// The rows of the range that are lower than one of their cell texts needs, each with the height
// in points it needs: every line of the text, at the larger of the pitch it is drawn at and the
// declared font's line spacing, above the cell's bottom padding, rounded up to whole pixels. A
// merge over several rows is left out.
std::map<int, double> rows_lower_than_their_texts(const SheetData& sheet, const CellRange& range,
                                                  TextMeasure& measure);

}  // namespace spreadsheet
