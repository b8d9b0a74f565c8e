#pragma once
// One build's spreadsheet instance from its start to its quit.

#include "build_display.h"
#include "generator_state.h"
#include "spreadsheet.h"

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
    // shows its preview picture (打印预览 ticked) or the placeholder picture.
    void finish(GeneratorState& state, BuildDisplay& display);

    // Saves under the path (no extension; the engine adds .xlsx), closes and quits.
    // Returns the file written.
    QString save_close_quit(const QString& workbook_path);

private:
    std::unique_ptr<spreadsheet::Application> application_;
    spreadsheet::Workbook* workbook_ = nullptr;
    QString yulan_;
    bool done_ = false;
};

}  // namespace worksheet
