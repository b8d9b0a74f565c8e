#pragma once
// The grid of the engine's window: one sheet at a time, read-only, sized like the sheet's columns
// and rows.

#include "model/sheet_data.h"

#include <QTableView>

#include <cstdint>
#include <memory>

namespace spreadsheet {

class SheetTableModel;

class SheetPage : public QTableView {
    Q_OBJECT
public:
    explicit SheetPage(QWidget* parent = nullptr);
    // Shows a copy of the sheet and remembers which sheet and revision it is.
    void show_sheet(std::shared_ptr<const SheetData> sheet, std::uint64_t id, std::uint64_t revision);
    const SheetData& sheet() const;
    std::uint64_t id() const { return id_; }
    std::uint64_t revision() const { return revision_; }

private:
    void apply_sizes_and_merges();
    SheetTableModel* model_;
    std::uint64_t id_ = 0;         // none yet
    std::uint64_t revision_ = 0;
};

}  // namespace spreadsheet
