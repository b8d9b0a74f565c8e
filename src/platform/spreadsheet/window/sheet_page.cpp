#include "window/sheet_page.h"

#include "picture/range_picture.h"
#include "window/sheet_table_model.h"

#include <QHeaderView>

#include <algorithm>

namespace spreadsheet {

SheetPage::SheetPage(QWidget* parent) : QTableView(parent), model_(new SheetTableModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    apply_sizes_and_merges();
}

void SheetPage::show_sheet(SheetData sheet) {
    model_->set_sheet(std::move(sheet));
    apply_sizes_and_merges();
}

const SheetData& SheetPage::sheet() const { return model_->sheet(); }

void SheetPage::apply_sizes_and_merges() {
    const SheetData& sheet = model_->sheet();
    for (int column = 0; column < model_->columnCount(); ++column)
        setColumnWidth(column, column_pixels(sheet.column_width(column)));
    for (int row = 0; row < model_->rowCount(); ++row)
        setRowHeight(row, row_pixels(sheet.row_height(row)));
    clearSpans();
    for (const auto& merge : sheet.merges)
        setSpan(merge.first_row, merge.first_column, merge.row_count(), merge.column_count());
}

bool same_content(const SheetData& a, const SheetData& b) {
    const auto same_cell = [](const auto& x, const auto& y) {
        return x.first == y.first && x.second.value == y.second.value &&
               x.second.format == y.second.format;
    };
    return a.name == b.name && a.merges == b.merges && a.row_heights == b.row_heights &&
           a.column_widths == b.column_widths &&
           std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(), b.cells.end(), same_cell);
}

}  // namespace spreadsheet
