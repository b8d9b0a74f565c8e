#pragma once
// How refused calls name themselves in EngineError: as the automation call a caller made.

#include "model/sheet_data.h"

#include <QString>

namespace spreadsheet {

QString range_operation(const CellRange& range, const char* member);    // Range("A1:B1").Merge
QString sheet_operation(const QString& sheet, const char* member);      // Sheets("单词1").Delete

}  // namespace spreadsheet
