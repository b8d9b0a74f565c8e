#pragma once
// The cell formats of a workbook (cellXfs of xl/styles.xml) in the model's terms.

#include "model/sheet_data.h"
#include "package.h"

#include <string>
#include <vector>

namespace spreadsheet {

// One CellFormat per cell format index: font size (unset when it is the default size),
// horizontal alignment, wrap text and the four border lines. Empty when the package has no
// styles part. Throws EngineError for indexes that point nowhere or counts past the caps.
std::vector<CellFormat> read_cell_formats(Package& package, const std::string& part);

}  // namespace spreadsheet
