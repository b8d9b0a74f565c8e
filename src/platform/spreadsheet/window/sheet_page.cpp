#include "window/sheet_page.h"

#include "picture/range_picture.h"
#include "window/sheet_table_model.h"

#include <QHeaderView>

namespace spreadsheet {

SheetPage::SheetPage(QWidget* parent) : QTableView(parent), model_(new SheetTableModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    apply_sizes_and_merges();
}

void SheetPage::show_sheet(std::shared_ptr<const SheetData> sheet, std::uint64_t id, std::uint64_t revision) {
    model_->set_sheet(std::move(sheet));
    apply_sizes_and_merges();
    id_ = id;
    revision_ = revision;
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

}  // namespace spreadsheet
