#include "workbook_lifecycle.h"

#include "preview_picture.h"

#include <QFile>

namespace worksheet {

WorkbookLifecycle::WorkbookLifecycle(const GeneratorState& state, int sheets_in_new_workbook)
    : yulan_(yulan_file(state.output_folder)) {
    using spreadsheet::Application;
    application_ = Application::start(state.options.var_excel_xianshi == 1 ? Application::Visibility::visible
                                                                            : Application::Visibility::hidden);
    application_->set_sheets_in_new_workbook(sheets_in_new_workbook);
    workbook_ = &application_->add_workbook();
    while (workbook_->sheet_count() > 1) workbook_->sheet(1).remove();
}

WorkbookLifecycle::~WorkbookLifecycle() {
    if (done_) return;
    try {
        application_->quit();
    } catch (...) {
        // Nothing more can be done for an instance that refuses to quit; it is destroyed below.
    }
    QFile::remove(yulan_);
}

void WorkbookLifecycle::finish(GeneratorState& state) {
    workbook_->sheet(QStringLiteral("sheet1")).remove();
    spreadsheet::Worksheet& first_page = workbook_->sheet(workbook_->sheet_count() - 1);
    first_page.select();
    picture_ = state.options.var_print_preview == 1 ? preview_picture(first_page, state) : placeholder_picture(state);
}

QString WorkbookLifecycle::save_close_quit(const QString& workbook_path, BuildDisplay& display) {
    const QString written = workbook_->save_as(workbook_path);
    workbook_->close(false);
    application_->quit();
    done_ = true;
    display.show_preview_picture(picture_);
    QFile::remove(yulan_);
    return written;
}

}  // namespace worksheet
