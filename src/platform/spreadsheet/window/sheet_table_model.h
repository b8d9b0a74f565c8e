#pragma once
// One sheet as a read-only table: its cells from A1 to the end of the used range, with letters
// over the columns and numbers beside the rows, as a spreadsheet program shows them.

#include "model/sheet_data.h"

#include <QAbstractTableModel>

#include <memory>

namespace spreadsheet {

class SheetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A sheet shows at least this much grid, so a new sheet does not look like a single cell.
    static constexpr int min_rows = 30;
    static constexpr int min_columns = 8;

    explicit SheetTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void set_sheet(std::shared_ptr<const SheetData> sheet);
    const SheetData& sheet() const { return *sheet_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const Cell* cell_at(const QModelIndex& index) const;
    std::shared_ptr<const SheetData> sheet_ = std::make_shared<const SheetData>();
    int rows_ = min_rows;
    int columns_ = min_columns;
};

}  // namespace spreadsheet
