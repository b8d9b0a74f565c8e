#pragma once
// The window of a visible spreadsheet instance: one grid over a bar of sheet tabs, as a
// spreadsheet program shows a workbook, refreshed while a build adds and fills its sheets.

#include "model/sheet_data.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace spreadsheet {

// One sheet as the window is to show it. The window keeps a copy of every sheet, so that any tab
// can be shown when clicked, and takes a new copy only when the revision differs from the one it
// holds for that id.
struct ShownSheet {
    std::uint64_t id = 0;         // the same sheet keeps its id
    std::uint64_t revision = 0;   // a new value after every change of the sheet
    const SheetData* data = nullptr;
};

class EngineWindow : public QWidget {
    Q_OBJECT
public:
    EngineWindow();
    ~EngineWindow() override;
    // Shows the workbook (title: its name) and its sheets as tabs in tab order, the active one
    // current and in the grid.
    void show_workbook(const QString& workbook_name, const std::vector<ShownSheet>& sheets, int active_sheet);
    // Shows an instance with no workbook open: no tabs, no grid.
    void show_empty();

private:
    void show_current_sheet();
    struct View;
    std::unique_ptr<View> view_;
};

}  // namespace spreadsheet
