// Range and Border: values, merges, formats and sizes of a rectangle of one sheet.
#include "spreadsheet.h"

#include "clipboard_access.h"
#include "model/a1_notation.h"
#include "model/border_styles.h"
#include "model/sheet_editing.h"
#include "model/size_text.h"
#include "operation_names.h"
#include "picture/range_picture.h"
#include "picture/text_fit.h"

#include <QClipboard>

#include <cmath>

namespace spreadsheet {
namespace {

inline constexpr double min_font_size = 1.0;
inline constexpr double max_font_size = 409.0;

bool is_horizontal_alignment(int alignment) {
    return alignment == xl_general || alignment == xl_left || alignment == xl_center ||
           alignment == xl_right;
}

}  // namespace

Range::Range(Worksheet& sheet, CellRange range) : sheet_(&sheet), range_(range) {}

QString Range::address() const { return range_reference(range_); }

void Range::set_value(const QString& value) {
    sheet_->edit([&](SheetData& data) { set_cell_values(data, range_, value, range_operation(range_, "Value")); });
}

QString Range::value() const {
    const auto& cells = sheet_->data().cells;
    auto it = cells.find({range_.first_row, range_.first_column});
    return it == cells.end() ? QString() : it->second.value;
}

void Range::write_column(const QStringList& values) {
    sheet_->edit([&](SheetData& data) {
        write_down_column(data, {range_.first_row, range_.first_column}, values, range_operation(range_, "Value"));
    });
}

void Range::merge() {
    sheet_->edit([&](SheetData& data) { merge_cells(data, range_, range_operation(range_, "Merge")); });
}

void Range::set_font_size(double points) {
    const QString operation = range_operation(range_, "Font.Size");
    if (!std::isfinite(points) || points < min_font_size || points > max_font_size)
        throw EngineError(operation,
                          QStringLiteral("%1 is outside the range %2 to %3 points")
                              .arg(points).arg(min_font_size).arg(max_font_size),
                          QStringLiteral("字号超出范围（%1 到 %2 磅）：%3")
                              .arg(min_font_size).arg(max_font_size).arg(points));
    sheet_->edit([&](SheetData& data) {
        format_cells(data, range_, operation, [points](CellAddress, CellFormat& format) { format.font_size = points; });
    });
}

void Range::set_horizontal_alignment(int alignment) {
    const QString operation = range_operation(range_, "HorizontalAlignment");
    if (!is_horizontal_alignment(alignment))
        throw EngineError(operation, QStringLiteral("unsupported alignment %1").arg(alignment),
                          QStringLiteral("不支持的对齐方式：%1").arg(alignment));
    sheet_->edit([&](SheetData& data) {
        format_cells(data, range_, operation,
                     [alignment](CellAddress, CellFormat& format) { format.horizontal_alignment = alignment; });
    });
}

Border Range::borders(int index) {
    if (index < xl_edge_left || index > xl_inside_horizontal)
        throw EngineError(range_operation(range_, "Borders"),
                          QStringLiteral("there is no border %1; borders are 7 to 12").arg(index),
                          QStringLiteral("没有第 %1 号边框（边框为 7 到 12 号）").arg(index));
    return Border(*sheet_, range_, index);
}

void Range::set_column_width(const QString& width) {
    const double characters = parse_column_width(width, range_operation(range_, "ColumnWidth"));
    sheet_->edit([&](SheetData& data) {
        for (int column = range_.first_column; column <= range_.last_column; ++column)
            data.column_widths[column] = characters;
    });
}

void Range::set_row_height(const QString& height) {
    const double points = parse_row_height(height, range_operation(range_, "RowHeight"));
    sheet_->edit([&](SheetData& data) {
        auto hint = data.row_heights.lower_bound(range_.first_row);
        for (int row = range_.first_row; row <= range_.last_row; ++row) {
            hint = data.row_heights.insert_or_assign(hint, row, points);
            ++hint;
        }
    });
}

void Range::wrap_overwide_texts() {
    const QString operation = range_operation(range_, "WrapText");
    const std::vector<CellAddress> cells =
        overwide_cells(sheet_->data(), range_, sheet_->workbook().text_measure(operation));
    if (cells.empty()) return;
    sheet_->edit([&](SheetData& data) {
        for (const CellAddress& cell : cells) data.cells[cell].format.wrap_text = true;
    });
}

void Range::raise_rows_to_fit_texts() {
    const std::map<int, double> rows = rows_lower_than_their_texts(
        sheet_->data(), range_, sheet_->workbook().text_measure(range_operation(range_, "Rows.AutoFit")));
    if (rows.empty()) return;
    sheet_->edit([&](SheetData& data) {
        for (const auto& [row, points] : rows) data.row_heights[row] = points;
    });
}

void Range::copy_picture() {
    QClipboard& clipboard = clipboard_for(range_operation(range_, "CopyPicture"));
    clipboard.setImage(render_range_picture(sheet_->data(), range_));
}

Border::Border(Worksheet& sheet, CellRange range, int index)
    : sheet_(&sheet), range_(range), index_(index) {}

void Border::set_line_style(int line_style) {
    const QString operation =
        range_operation(range_, "Borders(%1).LineStyle").arg(index_);
    if (!is_line_style(line_style))
        throw EngineError(operation, QStringLiteral("unknown line style %1").arg(line_style),
                          QStringLiteral("未知的线型：%1").arg(line_style));
    sheet_->edit([&](SheetData& data) {
        change_border(data, range_, index_, [line_style](BorderLine& line) {
            line.line_style = line_style;
            if (!line.visible()) line.weight = xl_thin;
        }, operation);
    });
}

void Border::set_weight(int weight) {
    const QString operation = range_operation(range_, "Borders(%1).Weight").arg(index_);
    if (!is_border_weight(weight))
        throw EngineError(operation, QStringLiteral("unknown weight %1").arg(weight),
                          QStringLiteral("未知的线条粗细：%1").arg(weight));
    sheet_->edit([&](SheetData& data) {
        change_border(data, range_, index_, [weight](BorderLine& line) {
            line.weight = weight;
            if (!line.visible()) line.line_style = xl_continuous;   // a weight draws a line
        }, operation);
    });
}

}  // namespace spreadsheet
