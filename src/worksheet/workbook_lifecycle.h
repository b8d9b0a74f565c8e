#pragma once
// One build's spreadsheet instance from its start to its quit.

#include "build_display.h"
#include "generator_state.h"
#include "spreadsheet.h"

#include <QImage>
#include <QString>

#include <memory>

namespace worksheet {

class WorkbookLifecycle {
public:
    // Start: a new instance (visible when 显示Excel is ticked) with one new workbook cut down to its
    // first sheet, the initial sheet.
    explicit WorkbookLifecycle(const GeneratorState& state, int sheets_in_new_workbook = 1);
    // A build that did not reach save_close_quit closes its workbook without saving, quits its
    // instance and deletes the transient preview file.
    ~WorkbookLifecycle();
    WorkbookLifecycle(const WorkbookLifecycle&) = delete;
    WorkbookLifecycle& operator=(const WorkbookLifecycle&) = delete;

    spreadsheet::Workbook& workbook() { return *workbook_; }

    // Finish: deletes the initial sheet (found as "sheet1"), selects the last sheet in tab order and
    // makes its preview picture (打印预览 ticked) or takes the placeholder picture. The picture is
    // held back until the save succeeded: a pane showing it says the workbook was saved.
    void finish(GeneratorState& state);

    // Saves under the path (no extension; the engine adds .xlsx), closes and quits, then shows
    // the picture of finish in the pane and deletes the transient preview file.
    // Returns the file written.
    QString save_close_quit(const QString& workbook_path, BuildDisplay& display);

private:
    std::unique_ptr<spreadsheet::Application> application_;
    spreadsheet::Workbook* workbook_ = nullptr;
    QString yulan_;
    QImage picture_;
    bool done_ = false;
};

}  // namespace worksheet
