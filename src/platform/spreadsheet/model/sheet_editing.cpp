#include "sheet_editing.h"

#include "a1_notation.h"

#include <algorithm>

namespace spreadsheet {
namespace {

bool holds_nothing(const Cell& cell) { return cell.value.isEmpty() && cell.format == CellFormat{}; }

void store_value(SheetData& sheet, CellAddress address, const QString& value) {
    if (value.isEmpty()) {
        auto it = sheet.cells.find(address);
        if (it == sheet.cells.end()) return;
        it->second.value.clear();
        if (holds_nothing(it->second)) sheet.cells.erase(it);
        return;
    }
    sheet.cells[address].value = value;
}

void check_text_length(const QString& value, const QString& operation) {
    if (value.size() > max_cell_text_length)
        throw EngineError(operation,
                          QStringLiteral("a cell holds at most %1 characters, the text has %2")
                              .arg(max_cell_text_length).arg(value.size()),
                          QStringLiteral("文字太长：一个单元格最多 %1 个字符，这段文字有 %2 个")
                              .arg(max_cell_text_length).arg(value.size()));
}

[[noreturn]] void refuse_part_of_merge(const CellRange& merge, const QString& operation) {
    throw EngineError(operation, QStringLiteral("cannot change part of the merged cell %1").arg(range_reference(merge)),
                      QStringLiteral("不能只改动合并单元格 %1 的一部分").arg(range_reference(merge)));
}

using EdgeMember = BorderLine CellFormat::*;

// One outer edge: the strip of the range's cells along it and the facing edge of the neighbour
// strip at offset (row_step, column_step).
void change_edge(SheetData& sheet, const CellRange& strip, EdgeMember edge, EdgeMember facing,
                 int row_step, int column_step, const std::function<void(BorderLine&)>& change,
                 const QString& operation) {
    format_cells(sheet, strip, operation, [&](CellAddress, CellFormat& format) { change(format.*edge); });
    for (int row = strip.first_row; row <= strip.last_row; ++row)
        for (int column = strip.first_column; column <= strip.last_column; ++column) {
            auto neighbour = sheet.cells.find({row + row_step, column + column_step});
            if (neighbour == sheet.cells.end()) continue;
            neighbour->second.format.*facing = sheet.cells.at({row, column}).format.*edge;
        }
}

}  // namespace

void check_edit_size(const CellRange& range, const QString& operation) {
    const long long cells = static_cast<long long>(range.row_count()) * range.column_count();
    if (cells > max_cells_per_edit)
        throw EngineError(operation,
                          QStringLiteral("the range %1 has more than %2 cells")
                              .arg(range_reference(range)).arg(max_cells_per_edit),
                          QStringLiteral("区域 %1 超过 %2 个单元格").arg(range_reference(range)).arg(max_cells_per_edit));
}

void change_border(SheetData& sheet, const CellRange& range, int index,
                   const std::function<void(BorderLine&)>& change, const QString& operation) {
    const CellRange r = range;
    switch (index) {
    case xl_edge_left:
        return change_edge(sheet, {r.first_row, r.first_column, r.last_row, r.first_column},
                           &CellFormat::left, &CellFormat::right, 0, -1, change, operation);
    case xl_edge_top:
        return change_edge(sheet, {r.first_row, r.first_column, r.first_row, r.last_column},
                           &CellFormat::top, &CellFormat::bottom, -1, 0, change, operation);
    case xl_edge_bottom:
        return change_edge(sheet, {r.last_row, r.first_column, r.last_row, r.last_column},
                           &CellFormat::bottom, &CellFormat::top, 1, 0, change, operation);
    case xl_edge_right:
        return change_edge(sheet, {r.first_row, r.last_column, r.last_row, r.last_column},
                           &CellFormat::right, &CellFormat::left, 0, 1, change, operation);
    case xl_inside_vertical:
        if (r.column_count() < 2) return;
        return format_cells(sheet, r, operation, [&](CellAddress cell, CellFormat& format) {
            if (cell.column > r.first_column) change(format.left);
            if (cell.column < r.last_column) change(format.right);
        });
    case xl_inside_horizontal:
        if (r.row_count() < 2) return;
        return format_cells(sheet, r, operation, [&](CellAddress cell, CellFormat& format) {
            if (cell.row > r.first_row) change(format.top);
            if (cell.row < r.last_row) change(format.bottom);
        });
    default:
        throw EngineError(operation, QStringLiteral("there is no border %1; borders are 7 to 12").arg(index),
                          QStringLiteral("没有第 %1 号边框（边框为 7 到 12 号）").arg(index));
    }
}

void set_cell_values(SheetData& sheet, const CellRange& range, const QString& value,
                     const QString& operation) {
    check_edit_size(range, operation);
    check_text_length(value, operation);
    std::vector<CellRange> covered;   // merges whose cells other than the top-left stay untouched
    for (const auto& merge : sheet.merges) {
        if (!merge.intersects(range)) continue;
        if (!range.contains({merge.first_row, merge.first_column})) refuse_part_of_merge(merge, operation);
        covered.push_back(merge);
    }
    for (int row = range.first_row; row <= range.last_row; ++row)
        for (int column = range.first_column; column <= range.last_column; ++column) {
            const bool hidden = std::any_of(covered.begin(), covered.end(), [&](const CellRange& m) {
                return m.contains({row, column}) && (row != m.first_row || column != m.first_column);
            });
            if (!hidden) store_value(sheet, {row, column}, value);
        }
}

void write_down_column(SheetData& sheet, CellAddress start, const QStringList& values,
                       const QString& operation) {
    if (values.isEmpty()) return;
    if (static_cast<long long>(start.row) + values.size() > max_rows)
        throw EngineError(operation,
                          QStringLiteral("%1 texts from row %2 run past the last row %3")
                              .arg(values.size()).arg(start.row + 1).arg(max_rows),
                          QStringLiteral("从第 %1 行起的 %2 项超出了最后一行（第 %3 行）")
                              .arg(start.row + 1).arg(values.size()).arg(max_rows));
    const CellRange column{start.row, start.column, start.row + int(values.size()) - 1, start.column};
    for (const auto& value : values) check_text_length(value, operation);
    for (const auto& merge : sheet.merges) {
        if (!merge.intersects(column)) continue;
        // Only the merge's top-left cell may be among the cells written.
        const bool only_top_left = merge.first_column == start.column && merge.first_row >= start.row &&
                                   std::min(merge.last_row, column.last_row) == merge.first_row;
        if (!only_top_left) refuse_part_of_merge(merge, operation);
    }
    for (int i = 0; i < values.size(); ++i) store_value(sheet, {start.row + i, start.column}, values[i]);
}

void merge_cells(SheetData& sheet, const CellRange& range, const QString& operation) {
    if (range.row_count() == 1 && range.column_count() == 1) return;
    check_edit_size(range, operation);
    for (const auto& merge : sheet.merges) {
        if (!merge.intersects(range)) continue;
        const bool inside = merge.contains({range.first_row, range.first_column}) &&
                            merge.contains({range.last_row, range.last_column});
        if (inside) return;
        const bool absorbed = range.contains({merge.first_row, merge.first_column}) &&
                              range.contains({merge.last_row, merge.last_column});
        if (!absorbed)
            throw EngineError(operation,
                              QStringLiteral("the range overlaps the merged cell %1 partly").arg(range_reference(merge)),
                              QStringLiteral("区域与合并单元格 %1 部分重叠").arg(range_reference(merge)));
    }
    std::erase_if(sheet.merges, [&](const CellRange& merge) { return merge.intersects(range); });
    for (int row = range.first_row; row <= range.last_row; ++row) {
        auto it = sheet.cells.lower_bound({row, range.first_column});
        while (it != sheet.cells.end() && it->first.row == row && it->first.column <= range.last_column) {
            const bool top_left = it->first == CellAddress{range.first_row, range.first_column};
            if (!top_left) it->second.value.clear();
            it = !top_left && holds_nothing(it->second) ? sheet.cells.erase(it) : std::next(it);
        }
    }
    sheet.merges.push_back(range);
}

}  // namespace spreadsheet
