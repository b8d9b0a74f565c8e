#pragma once
// Lays out one question or answer sheet: the title block of two rows, then the items, in two
// columns (word sheets) or one merged row each (sentence sheets).

#include "spreadsheet.h"

#include <QString>
#include <QStringList>

namespace worksheet {

enum class SheetKind { word, sentence };
enum class SheetRole { question, answer };

// Row 2 of every question sheet: blanks for class, name, time and score (67 characters).
extern const QString header_line;
// Row 2 of a unit worksheet's answer sheets.
extern const QString answer_line;

struct LayoutOptions {
    QString zihao_xialakuang;        // "字号：标准", "字号：中号", "字号：大号" or typed text
    int var_xianshi_biankuang = 1;   // 1: hairline grid on the item cells of word sheets
    QString column_width;            // handed to the engine as it is
    QString row_height;
};

// "单词3", "单词3_答案", "连词成句3", "连词成句3_答案".
QString sheet_name(SheetKind kind, SheetRole role, int page);

// Adds the sheet in front of the active sheet and lays it out; an answer sheet has
// `answer_heading` in row 2. A refused merge is ignored; any other refusal of the engine
// propagates as spreadsheet::EngineError.
void sheet_layout(spreadsheet::Workbook& workbook, const QStringList& items, int page, SheetKind kind, SheetRole role,
                  const QString& title, const LayoutOptions& options, const QString& answer_heading = answer_line);

}  // namespace worksheet
