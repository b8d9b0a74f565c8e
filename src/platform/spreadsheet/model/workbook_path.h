#pragma once
// Where a workbook saved under a path lands.

#include <QString>

namespace spreadsheet {

inline constexpr auto workbook_extension = ".xlsx";

// The file a save under `path` writes: the path itself when it ends in ".xlsx" (any case),
// else the path with ".xlsx" appended. Opening the same path finds that file.
QString workbook_file_path(const QString& path);

}  // namespace spreadsheet
