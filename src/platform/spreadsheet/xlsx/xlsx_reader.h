#pragma once
// Opening .xlsx workbooks: ours, and ours after another spreadsheet program re-saved them.

#include "model/sheet_data.h"
#include "package.h"

#include <QByteArray>
#include <QString>

namespace spreadsheet {

struct OpenedWorkbook {
    QString path;        // the file opened
    WorkbookData data;
};

// Opens the workbook saved under `path`: the file a save under that path writes (".xlsx"
// appended unless it ends so), else `path` itself. Throws EngineError("Workbooks.Open", reason)
// when neither exists or the file is no readable workbook.
OpenedWorkbook open_xlsx(const QString& path);

// The workbook in the bytes of an .xlsx file. A corrupt, truncated or hostile file throws
// EngineError; the reader's caps (reader_limits.h) bound the memory and time it takes.
WorkbookData read_xlsx(const QByteArray& file);

// The workbook in an already opened package: sheets in tab order with values, formats, merges,
// widths and heights, the active sheet.
WorkbookData read_workbook_package(Package& package);

}  // namespace spreadsheet
