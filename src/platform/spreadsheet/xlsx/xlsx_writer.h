#pragma once
// Saving a workbook as an .xlsx file.

#include "model/sheet_data.h"

#include <QString>

#include <vector>

namespace spreadsheet {

// The sheets of a workbook to save, in tab order, without copying them.
struct WorkbookView {
    std::vector<const SheetData*> sheets;
    int active_sheet = 0;
};

// Writes the workbook to `path` (".xlsx" appended unless it ends so) and returns the file written:
// every cell value as a string (a typed "_xHHHH_" escaped, so that it reads back as typed), font
// sizes, horizontal alignment, border lines, wrap text (also on every cell whose value holds a line
// break), merges, column widths and row heights, sheets in tab order with the active sheet active
// and selected. Picture objects are not saved. The file is
// written beside the target and renamed over it, so a failed save leaves an existing file as it
// was. Throws EngineError("SaveAs", reason) when the folder is missing or cannot be written, the
// target cannot be replaced, or the workbook cannot be written.
QString save_xlsx(const WorkbookView& workbook, const QString& path);
QString save_xlsx(const WorkbookData& workbook, const QString& path);

}  // namespace spreadsheet
