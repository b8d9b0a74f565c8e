#pragma once
// The printed pages of one sheet: its used range cut into pages of whole rows and columns.

#include "model/sheet_data.h"

#include <QSizeF>

#include <vector>

namespace spreadsheet {

// Each page is a rectangle of cells. Pages run down the rows first, then over the columns, as a
// spreadsheet program prints them. An empty sheet has no pages. `printable` is the page's
// printable area in 96-dpi pixels.
std::vector<CellRange> sheet_pages(const SheetData& sheet, QSizeF printable);

// How many pages sheet_pages gives, without making them.
long long sheet_page_count(const SheetData& sheet, QSizeF printable);

}  // namespace spreadsheet
