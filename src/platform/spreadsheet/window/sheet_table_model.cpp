#include "window/sheet_table_model.h"

#include "model/a1_notation.h"
#include "picture/cell_fonts.h"

#include <QFont>

#include <algorithm>

namespace spreadsheet {

void SheetTableModel::set_sheet(std::shared_ptr<const SheetData> sheet) {
    beginResetModel();
    sheet_ = std::move(sheet);
    const auto used = sheet_->used_range();
    rows_ = std::max(min_rows, used ? used->last_row + 1 : 0);
    columns_ = std::max(min_columns, used ? used->last_column + 1 : 0);
    endResetModel();
}

int SheetTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SheetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

const Cell* SheetTableModel::cell_at(const QModelIndex& index) const {
    const auto it = sheet_->cells.find({index.row(), index.column()});
    return it == sheet_->cells.end() ? nullptr : &it->second;
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const {
    const Cell* cell = cell_at(index);
    if (!cell) return {};
    switch (role) {
    case Qt::DisplayRole: return cell->value;
    case Qt::FontRole: {
        QFont font;
        font.setFamilies(cell_font_families());
        font.setPointSizeF(cell->format.effective_font_size());
        return font;
    }
    case Qt::TextAlignmentRole: {
        const int alignment = cell->format.horizontal_alignment;
        const Qt::Alignment horizontal = alignment == xl_center  ? Qt::AlignHCenter
                                         : alignment == xl_right ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignBottom);
    }
    default: return {};
    }
}

QVariant SheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? column_letters(section) : QString::number(section + 1);
}

Qt::ItemFlags SheetTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace spreadsheet
