#pragma once
// The window of a visible spreadsheet instance: its workbook's sheets as tabs, refreshed while a
// build adds them.

#include "model/sheet_data.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace spreadsheet {

class EngineWindow : public QWidget {
    Q_OBJECT
public:
    EngineWindow();
    ~EngineWindow() override;
    // Shows the workbook (title: its name) and its sheets as tabs in tab order, the active one current.
    void show_workbook(const QString& workbook_name, const WorkbookData& workbook);
    // Shows an instance with no workbook open.
    void show_empty();

private:
    struct View;
    std::unique_ptr<View> view_;
};

}  // namespace spreadsheet
