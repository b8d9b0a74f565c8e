#pragma once
// Edits of one sheet's model, each in one pass over the cells it touches. Edits that the
// application would refuse throw EngineError(operation, reason).

#include "engine_error.h"
#include "sheet_data.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace spreadsheet {

inline constexpr int max_cell_text_length = 32767;
// Largest rectangle one call may touch cell by cell (a whole column).
inline constexpr long long max_cells_per_edit = max_rows;

// Refuses a rectangle larger than max_cells_per_edit.
void check_edit_size(const CellRange& range, const QString& operation);

// Calls change(address, format) on every cell of the range, row by row, creating missing cells.
template <typename Change>
void format_cells(SheetData& sheet, const CellRange& range, const QString& operation,
                  Change&& change) {
    check_edit_size(range, operation);
    for (int row = range.first_row; row <= range.last_row; ++row) {
        auto hint = sheet.cells.lower_bound({row, range.first_column});
        for (int column = range.first_column; column <= range.last_column; ++column) {
            hint = sheet.cells.try_emplace(hint, CellAddress{row, column});
            change(hint->first, hint->second.format);
            ++hint;
        }
    }
}

// Sets one of Borders(7..12) of the range: `change` turns the old line into the new one. Edges
// also update the facing edge of existing neighbours outside the range, so both cells of a
// shared edge agree; inside lines set both sides of every inner edge.
void change_border(SheetData& sheet, const CellRange& range, int index,
                   const std::function<void(BorderLine&)>& change, const QString& operation);

// Writes the value into every cell of the range. A merged area whose top-left cell lies in the
// range takes the value in that cell only; a cell of a merged area whose top-left lies outside is
// refused, as is a text longer than max_cell_text_length.
void set_cell_values(SheetData& sheet, const CellRange& range, const QString& value,
                     const QString& operation);

// Writes the texts down the column from `start`, one per row.
void write_down_column(SheetData& sheet, CellAddress start, const QStringList& values,
                       const QString& operation);

// Merges the range: the top-left value stays, the other values go, formats stay. A range inside
// an existing merge is already merged; merges inside the range are absorbed; a merge that the
// range overlaps partly is refused. A single cell is left as it is.
void merge_cells(SheetData& sheet, const CellRange& range, const QString& operation);

}  // namespace spreadsheet
