#pragma once
// Word sheets laid out through the object model, call by call as the builds lay them out.

#include "automation/spreadsheet.h"

#include <QStringList>

namespace spreadsheet::testing {

struct LayoutOptions {
    QString column_width = QStringLiteral("43");
    QString row_height = QStringLiteral("24.8");
    double item_font_size = 0;   // 0: leave the default size
    bool borders = true;
};

// Adds a sheet in front of the active one and lays out the items as a word sheet: column widths,
// the two item columns, their font size and hairline grid, the merged and centred title block,
// the row heights.
Worksheet& lay_out_word_sheet(Workbook& workbook, const QString& name, const QString& title,
                              const QString& second_line, const QStringList& items,
                              const LayoutOptions& options = {});

}  // namespace spreadsheet::testing
