#pragma once
// One worksheet part (xl/worksheets/sheetN.xml) into a sheet of the model.

#include "model/sheet_data.h"
#include "package.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace spreadsheet {

struct WorksheetContext {
    const std::vector<QString>& shared_strings;
    const std::vector<CellFormat>& cell_formats;
    int64_t& entries_left;   // the workbook's budget of cells and row heights, counted down
};

// Reads cells (values as texts, formats by style index), column widths (in characters),
// custom row heights, hidden rows and columns (as size 0) and merges into `sheet`. Throws
// EngineError for a missing part, malformed content or counts past the caps.
void read_worksheet(Package& package, const std::string& part, const WorksheetContext& context,
                    SheetData& sheet);

// The width in characters that a column width of the file stands for: the file holds the
// character count plus padding, snapped to whole pixels of the standard font (7 pixels a digit).
double characters_of_file_width(double file_width);

}  // namespace spreadsheet
