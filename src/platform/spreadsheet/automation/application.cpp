// Application: the instance, its setting for new workbooks, its workbooks and its window.
#include "spreadsheet.h"

#include "window/engine_window.h"
#include "window/refresh_pacer.h"
#include "xlsx/xlsx_reader.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>

namespace spreadsheet {

inline constexpr int max_sheets_in_new_workbook = 255;

struct Application::Window {
    Window(Application& application, PacingClock& clock)
        : pacer([&application] { application.refresh_window(); }, clock) {}
    EngineWindow widget;
    RefreshPacer pacer;
};

std::unique_ptr<Application> Application::start(Visibility visibility) {
    return start(visibility, steady_pacing_clock());
}

std::unique_ptr<Application> Application::start(Visibility visibility, PacingClock& clock) {
    std::unique_ptr<Application> application(new Application(clock));
    if (visibility == Visibility::visible) application->set_visible(true);
    return application;
}

Application::Application(PacingClock& clock) : clock_(&clock) {}

Application::~Application() {
    if (running_) quit();
}

bool Application::visible() const { return visible_; }

void Application::set_visible(bool visible) {
    require_running("Visible");
    if (visible && !window_) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            throw EngineError(QStringLiteral("Visible"),
                              QStringLiteral("a visible instance needs a running QApplication"),
                              QStringLiteral("无法显示表格窗口"));
        window_ = std::make_unique<Window>(*this, *clock_);
        visible_ = true;
        window_->widget.show();
        window_->pacer.refresh_now();
    } else if (!visible) {
        window_.reset();   // a hidden instance has no widget at all
        visible_ = false;
    }
}

void Application::set_sheets_in_new_workbook(int count) {
    require_running("SheetsInNewWorkbook");
    if (count < 1 || count > max_sheets_in_new_workbook)
        throw EngineError(QStringLiteral("SheetsInNewWorkbook"),
                          QStringLiteral("%1 is outside the range 1 to %2").arg(count).arg(max_sheets_in_new_workbook),
                          QStringLiteral("新工作簿的工作表数超出范围（1 到 %1）：%2")
                              .arg(max_sheets_in_new_workbook).arg(count));
    sheets_in_new_workbook_ = count;
}

Workbook& Application::add_workbook() {
    require_running("Workbooks.Add");
    auto workbook = std::unique_ptr<Workbook>(new Workbook(*this));
    workbook->untitled_name_ = QStringLiteral("工作簿%1").arg(++untitled_count_);
    for (int i = 0; i < sheets_in_new_workbook_; ++i) {
        SheetData data;
        data.name = workbook->next_sheet_name();
        workbook->append_sheet(std::move(data));
    }
    workbooks_.push_back(std::move(workbook));
    changed();
    return *workbooks_.back();
}

Workbook& Application::open_workbook(const QString& path) {
    require_running("Workbooks.Open");
    OpenedWorkbook opened = open_xlsx(path);
    auto workbook = std::unique_ptr<Workbook>(new Workbook(*this));
    workbook->path_ = opened.path;
    for (auto& sheet : opened.data.sheets) workbook->append_sheet(std::move(sheet));
    workbook->active_ = opened.data.active_sheet;
    workbook->next_sheet_number_ = workbook->sheet_count() + 1;
    workbooks_.push_back(std::move(workbook));
    changed();
    return *workbooks_.back();
}

int Application::workbook_count() const { return static_cast<int>(workbooks_.size()); }

Workbook& Application::workbook(int index) {
    if (index < 0 || index >= workbook_count())
        throw EngineError(QStringLiteral("Workbooks(%1)").arg(index + 1),
                          QStringLiteral("there is no workbook %1; the instance holds %2")
                              .arg(index + 1).arg(workbook_count()),
                          QStringLiteral("没有第 %1 个工作簿").arg(index + 1));
    return *workbooks_[index];
}

void Application::quit() {
    workbooks_.clear();
    window_.reset();
    visible_ = false;
    running_ = false;
}

void Application::workbook_closed(Workbook& workbook) {
    std::erase_if(workbooks_, [&](const auto& w) { return w.get() == &workbook; });
    changed();
}

void Application::changed() {
    if (window_) window_->pacer.request();
}

void Application::changed_at_once() {
    if (window_) window_->pacer.refresh_now();
}

void Application::refresh_window() {
    if (workbooks_.empty()) {
        window_->widget.show_empty();
    } else {
        const Workbook& shown = *workbooks_.back();
        std::vector<ShownSheet> sheets;
        sheets.reserve(shown.sheets_.size());
        for (const auto& sheet : shown.sheets_) sheets.push_back({sheet->id(), sheet->revision(), &sheet->data()});
        window_->widget.show_workbook(shown.name(), sheets, shown.active_);
    }
    // A build runs inside one handler of the program's event loop: let the window paint now,
    // as a separate spreadsheet program would, without taking the user's clicks and keys.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Application::require_running(const char* operation) const {
    if (!running_)
        throw EngineError(QLatin1String(operation), QStringLiteral("the instance has quit"),
                          QStringLiteral("表格程序已经退出"));
}

}  // namespace spreadsheet
