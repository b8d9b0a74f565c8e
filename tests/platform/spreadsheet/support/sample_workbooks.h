#pragma once
// Workbooks shaped like the builds' workbooks, made directly on the model.

#include "model/sheet_data.h"

#include <QStringList>

namespace spreadsheet::testing {

// The second row of every question sheet: 67 characters.
QString header_line();

struct SheetOptions {
    double column_width = 43;
    double row_height = 24.8;
    std::optional<double> item_font_size;   // unset: the default size
    bool borders = true;
};

// "prefix1", "prefix2", … ; with `line_breaks` every item holds two line breaks, as sentences do.
QStringList sample_items(int count, const QString& prefix, bool line_breaks = false);

// Title A1:B1 merged, centred, 12 points; A2:B2 merged and centred; items split into columns A and
// B from row 3 (B holds the larger half); a hairline grid on the items when `borders`.
SheetData word_sheet(const QString& name, const QString& title, const QString& second_line,
                     const QStringList& items, const SheetOptions& options = {});
// The same title block; one item per row in column A, each row merged over A:B and 70 points high.
SheetData sentence_sheet(const QString& name, const QString& title, const QString& second_line,
                         const QStringList& items, const SheetOptions& options = {});

// Two pages with answers, newest first (单词2_答案, 单词2, 单词1_答案, 单词1), then a sentence
// sheet with Chinese text; 单词1 active.
WorkbookData sample_workbook();

}  // namespace spreadsheet::testing
