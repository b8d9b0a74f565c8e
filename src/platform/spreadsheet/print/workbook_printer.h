#pragma once
// Printing a workbook on the default printer.

#include "model/sheet_data.h"
#include "picture/cell_painter.h"

#include <QString>

#include <vector>

class QPrinter;

namespace spreadsheet {

// Prints every sheet in tab order on the system's default printer, without a dialog: A4 portrait,
// margins 0.7 in left and right and 0.75 in top and bottom, 100 % scale, rows never split across
// pages, text as vector. `document_name` names the print job. Throws EngineError when there is no
// default printer or the printer refuses the job.
// Columns are kept whole too: a sheet wider than the page continues on further pages, down the
// rows first and then over the columns; a single column or row larger than the page is cut at
// its edge. Empty sheets print no page; a workbook with nothing to print or more than 10000 pages
// is refused, as is a call without a running QGuiApplication. When `placed` is given, every line
// of text drawn is added to it (paint_cells).
void print_workbook(const WorkbookData& workbook, const QString& document_name,
                    std::vector<PlacedLine>* placed = nullptr);

// The same print on `printer`, a queue or a PDF file, with its name, output and document name as
// the caller set them; the page layout is set here. Refuses what print_workbook refuses but the
// missing default printer.
void print_workbook_on(QPrinter& printer, const WorkbookData& workbook, std::vector<PlacedLine>* placed = nullptr);

}  // namespace spreadsheet
