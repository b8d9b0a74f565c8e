#include "sample_workbooks.h"

#include "model/sheet_editing.h"

namespace spreadsheet::testing {
namespace {

const QString op = QStringLiteral("sample");

void title_block(SheetData& sheet, const QString& title, const QString& second_line) {
    merge_cells(sheet, {0, 0, 0, 1}, op);
    set_cell_values(sheet, {0, 0, 0, 0}, title, op);
    format_cells(sheet, {0, 0, 0, 0}, op, [](CellAddress, CellFormat& f) {
        f.font_size = 12;
        f.horizontal_alignment = xl_center;
    });
    merge_cells(sheet, {1, 0, 1, 1}, op);
    set_cell_values(sheet, {1, 0, 1, 0}, second_line, op);
    format_cells(sheet, {1, 0, 1, 0}, op, [](CellAddress, CellFormat& f) { f.horizontal_alignment = xl_center; });
}

void item_formats(SheetData& sheet, const CellRange& items, const SheetOptions& options) {
    if (options.item_font_size)
        format_cells(sheet, items, op, [&](CellAddress, CellFormat& f) { f.font_size = options.item_font_size; });
    if (!options.borders) return;
    for (int index = xl_edge_left; index <= xl_inside_horizontal; ++index)
        change_border(sheet, items, index, [](BorderLine& line) { line = {xl_continuous, xl_hairline}; }, op);
}

SheetData sheet_named(const QString& name, const SheetOptions& options) {
    SheetData sheet;
    sheet.name = name;
    sheet.column_widths = {{0, options.column_width}, {1, options.column_width}};
    return sheet;
}

}  // namespace

QString header_line() {
    const QString gap(17, u' ');
    return QStringLiteral("    班级") + gap + QStringLiteral("姓名") + gap + QStringLiteral("时间") + gap +
           QStringLiteral("得分    ");
}

QStringList sample_items(int count, const QString& prefix, bool line_breaks) {
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << (line_breaks ? QStringLiteral("%1 %2\n( ) ( )\n答：").arg(prefix).arg(i)
                              : QStringLiteral("%1%2").arg(prefix).arg(i));
    return items;
}

SheetData word_sheet(const QString& name, const QString& title, const QString& second_line,
                     const QStringList& items, const SheetOptions& options) {
    SheetData sheet = sheet_named(name, options);
    const int half = int(items.size()) / 2;
    write_down_column(sheet, {2, 0}, items.mid(0, half), op);
    write_down_column(sheet, {2, 1}, items.mid(half), op);
    if (const auto used = sheet.used_range()) item_formats(sheet, *used, options);
    title_block(sheet, title, second_line);
    for (int row = 0; row < int(items.size()) - half + 2; ++row) sheet.row_heights[row] = options.row_height;
    return sheet;
}

SheetData sentence_sheet(const QString& name, const QString& title, const QString& second_line,
                         const QStringList& items, const SheetOptions& options) {
    SheetData sheet = sheet_named(name, options);
    write_down_column(sheet, {2, 0}, items, op);
    for (int row = 2; row < int(items.size()) + 2; ++row) merge_cells(sheet, {row, 0, row, 1}, op);
    if (options.item_font_size)
        format_cells(sheet, *sheet.used_range(), op, [&](CellAddress, CellFormat& f) { f.font_size = options.item_font_size; });
    title_block(sheet, title, second_line);
    for (int row = 0; row < int(items.size()) + 2; ++row) sheet.row_heights[row] = row < 2 ? options.row_height : 70;
    return sheet;
}

WorkbookData sample_workbook() {
    const QString title = QStringLiteral("Unit 1 单词");
    const SheetOptions large{43, 24.8, 22, true};
    WorkbookData workbook;
    workbook.sheets = {
        word_sheet(QStringLiteral("单词2_答案"), title, QStringLiteral("答案"), sample_items(9, QStringLiteral("苹果")), large),
        word_sheet(QStringLiteral("单词2"), title, header_line(), sample_items(9, QStringLiteral("apple ")), large),
        word_sheet(QStringLiteral("单词1_答案"), title, QStringLiteral("答案"), sample_items(8, QStringLiteral("香蕉")),
                   {43, 24.8, std::nullopt, false}),
        word_sheet(QStringLiteral("单词1"), title, header_line(), sample_items(3, QStringLiteral("banana ")),
                   {43, 24.8, 16.5, true}),
        sentence_sheet(QStringLiteral("连词成句1"), QStringLiteral("Unit 1 连词成句"), header_line(),
                       sample_items(5, QStringLiteral("am I a student 我是学生"), true)),
    };
    workbook.active_sheet = 3;
    return workbook;
}

}  // namespace spreadsheet::testing
