#pragma once
// The tab of one sheet: a read-only grid sized like the sheet's columns and rows.

#include "model/sheet_data.h"

#include <QTableView>

namespace spreadsheet {

class SheetTableModel;

class SheetPage : public QTableView {
    Q_OBJECT
public:
    explicit SheetPage(QWidget* parent = nullptr);
    void show_sheet(SheetData sheet);
    const SheetData& sheet() const;

private:
    void apply_sizes_and_merges();
    SheetTableModel* model_;
};

// Whether two sheets show the same: name, cells, merges and sizes.
bool same_content(const SheetData& a, const SheetData& b);

}  // namespace spreadsheet
