#include "object_model_layout.h"

namespace spreadsheet::testing {

Worksheet& lay_out_word_sheet(Workbook& workbook, const QString& name, const QString& title,
                              const QString& second_line, const QStringList& items,
                              const LayoutOptions& options) {
    Worksheet& sheet = workbook.add_sheet();
    sheet.set_name(name);
    sheet.range(QStringLiteral("A1:B1")).set_column_width(options.column_width);
    const int half = int(items.size()) / 2;
    sheet.range(QStringLiteral("A3")).write_column(items.mid(0, half));
    sheet.range(QStringLiteral("B3")).write_column(items.mid(half));
    Range used = sheet.used_range();
    if (options.item_font_size > 0) used.set_font_size(options.item_font_size);
    if (options.borders)
        for (int index = xl_edge_left; index <= xl_inside_horizontal; ++index) {
            Border border = used.borders(index);
            border.set_line_style(xl_continuous);
            border.set_weight(xl_hairline);
        }
    sheet.range(QStringLiteral("A1:B1")).merge();
    sheet.range(QStringLiteral("A1")).set_value(title);
    sheet.range(QStringLiteral("A1")).set_font_size(12);
    sheet.range(QStringLiteral("A1")).set_horizontal_alignment(xl_center);
    sheet.range(QStringLiteral("A2:B2")).merge();
    sheet.range(QStringLiteral("A2")).set_value(second_line);
    sheet.range(QStringLiteral("A2")).set_horizontal_alignment(xl_center);
    sheet.range(QStringLiteral("A1:B%1").arg(items.size() - half + 2)).set_row_height(options.row_height);
    return sheet;
}

}  // namespace spreadsheet::testing
