#include "sheet_layout.h"

#include "font_size_list.h"

namespace worksheet {

const QString header_line = QStringLiteral("    班级") + QString(17, QLatin1Char(' ')) + QStringLiteral("姓名") +
                            QString(17, QLatin1Char(' ')) + QStringLiteral("时间") + QString(17, QLatin1Char(' ')) +
                            QStringLiteral("得分    ");

const QString answer_line = QStringLiteral("答案");

namespace {

const QString sentence_row_height = QStringLiteral("70");

void try_merge(spreadsheet::Range range) {
    try {
        range.merge();
    } catch (const spreadsheet::EngineError&) {
        // The cells stay unmerged and the value goes into the left cell alone.
    }
}

void apply_font_size_step(spreadsheet::Worksheet& sheet, const LayoutOptions& options) {
    if (const auto size = item_font_size(options.zihao_xialakuang)) sheet.used_range().set_font_size(*size);
}

void apply_hairline_grid(spreadsheet::Range items) {
    for (int index = spreadsheet::xl_edge_left; index <= spreadsheet::xl_inside_horizontal; ++index) {
        spreadsheet::Border border = items.borders(index);
        border.set_line_style(spreadsheet::xl_continuous);
        border.set_weight(spreadsheet::xl_hairline);
    }
}

void lay_out_title_block(spreadsheet::Worksheet& sheet, SheetRole role, const QString& title,
                         const QString& answer_heading) {
    try_merge(sheet.range(QStringLiteral("A1:B1")));
    spreadsheet::Range a1 = sheet.range(QStringLiteral("A1"));
    a1.set_value(title);
    a1.set_font_size(12);
    a1.set_horizontal_alignment(spreadsheet::xl_center);
    try_merge(sheet.range(QStringLiteral("A2:B2")));
    spreadsheet::Range a2 = sheet.range(QStringLiteral("A2"));
    a2.set_value(role == SheetRole::question ? header_line : answer_heading);
    a2.set_horizontal_alignment(spreadsheet::xl_center);
}

// An item's lines may need more than the row the layout gives, at a larger font size or in a
// narrower column, and at the standard size for the longest entries: a word text too wide for its
// cell wraps inside it, and every item row grows to show all lines of its tallest item. Rows keep
// their height and cells their format where the items fit.
void fit_item_rows(spreadsheet::Worksheet& sheet, SheetKind kind, qsizetype item_rows) {
    if (item_rows == 0) return;
    spreadsheet::Range items = sheet.range(QStringLiteral("A3:B%1").arg(item_rows + 2));
    if (kind == SheetKind::word) items.wrap_overwide_texts();
    items.raise_rows_to_fit_texts();
}

spreadsheet::Worksheet& add_named_sheet(spreadsheet::Workbook& workbook, SheetKind kind, SheetRole role, int page,
                                        const LayoutOptions& options) {
    spreadsheet::Worksheet& sheet = workbook.add_sheet();
    sheet.set_name(sheet_name(kind, role, page));
    sheet.range(QStringLiteral("A1:B1")).set_column_width(options.column_width);
    return sheet;
}

void write_down(spreadsheet::Worksheet& sheet, const QString& start, const QStringList& items) {
    if (!items.isEmpty()) sheet.range(start).write_column(items);
}

void lay_out_word_sheet(spreadsheet::Worksheet& sheet, const QStringList& items, SheetRole role, const QString& title,
                        const LayoutOptions& options, const QString& answer_heading) {
    const qsizetype p = items.size() / 2;
    write_down(sheet, QStringLiteral("A3"), items.mid(0, p));
    write_down(sheet, QStringLiteral("B3"), items.mid(p));
    apply_font_size_step(sheet, options);
    if (options.var_xianshi_biankuang == 1) apply_hairline_grid(sheet.used_range());
    lay_out_title_block(sheet, role, title, answer_heading);
    sheet.used_range().set_row_height(options.row_height);
    fit_item_rows(sheet, SheetKind::word, items.size() - p);
}

void lay_out_sentence_sheet(spreadsheet::Worksheet& sheet, const QStringList& items, SheetRole role,
                            const QString& title, const LayoutOptions& options, const QString& answer_heading) {
    write_down(sheet, QStringLiteral("A3"), items);
    for (qsizetype row = 3; row < items.size() + 3; ++row)
        try_merge(sheet.range(QStringLiteral("A%1:B%1").arg(row)));
    apply_font_size_step(sheet, options);
    lay_out_title_block(sheet, role, title, answer_heading);
    sheet.used_range().set_row_height(sentence_row_height);
    sheet.range(QStringLiteral("A1:B2")).set_row_height(options.row_height);
    fit_item_rows(sheet, SheetKind::sentence, items.size());
}

}  // namespace

QString sheet_name(SheetKind kind, SheetRole role, int page) {
    const QString stem = kind == SheetKind::word ? QStringLiteral("单词") : QStringLiteral("连词成句");
    return stem + QString::number(page) + (role == SheetRole::answer ? QStringLiteral("_答案") : QString());
}

void sheet_layout(spreadsheet::Workbook& workbook, const QStringList& items, int page, SheetKind kind, SheetRole role,
                  const QString& title, const LayoutOptions& options, const QString& answer_heading) {
    spreadsheet::Worksheet& sheet = add_named_sheet(workbook, kind, role, page, options);
    if (kind == SheetKind::word)
        lay_out_word_sheet(sheet, items, role, title, options, answer_heading);
    else
        lay_out_sentence_sheet(sheet, items, role, title, options, answer_heading);
}

}  // namespace worksheet
