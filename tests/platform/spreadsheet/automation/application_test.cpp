#include "automation/spreadsheet.h"
#include "manual_pacing_clock.h"
#include "refusal.h"
#include "sample_workbooks.h"
#include "window/engine_window.h"
#include "window/refresh_pacer.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

std::vector<EngineWindow*> engine_windows() {
    std::vector<EngineWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<EngineWindow*>(widget)) windows.push_back(window);
    return windows;
}

// Returns to the event loop once the window's refresh interval is over, as the program does after
// a build's handler, so that a refresh the interval held back takes place.
void let_the_window_catch_up(ManualPacingClock& clock) {
    clock.advance(window_refresh_interval);
    QCoreApplication::processEvents();
}

QStringList tab_names(const EngineWindow& window) {
    const auto* tabs = window.findChild<QTabBar*>(QStringLiteral("sheet_tabs"));
    QStringList names;
    for (int index = 0; index < tabs->count(); ++index) names << tabs->tabText(index);
    return names;
}

// The text the window's grid shows in the cell of the current sheet.
QString grid_text(const EngineWindow& window, int row, int column) {
    const QAbstractItemModel* model = window.findChild<QTableView*>(QStringLiteral("sheet_grid"))->model();
    return model->data(model->index(row, column)).toString();
}

TEST(Application, AHiddenInstanceCreatesNoWidget) {
    const int widgets_before = int(QApplication::allWidgets().size());
    auto application = Application::start(Application::Visibility::hidden);
    Workbook& workbook = application->add_workbook();
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    EXPECT_FALSE(application->visible());
    EXPECT_EQ(int(QApplication::allWidgets().size()), widgets_before);
}

TEST(Application, AVisibleInstanceShowsItsWindowUntilItQuits) {
    ManualPacingClock clock;
    auto application = Application::start(Application::Visibility::visible, clock);
    EXPECT_TRUE(application->visible());
    ASSERT_EQ(engine_windows().size(), 1u);
    EngineWindow* window = engine_windows().front();
    EXPECT_TRUE(window->isVisible());
    Workbook& workbook = application->add_workbook();
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    let_the_window_catch_up(clock);
    EXPECT_EQ(window->windowTitle().contains(workbook.name()), true) << window->windowTitle().toStdString();
    EXPECT_EQ(tab_names(*window), (QStringList{"单词1", "Sheet1"}));
    workbook.sheet(QStringLiteral("sheet1")).remove();
    let_the_window_catch_up(clock);
    EXPECT_EQ(tab_names(*window), QStringList{"单词1"});
    application->quit();
    EXPECT_TRUE(engine_windows().empty());
    EXPECT_FALSE(application->visible());
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Adds a sheet in front, names it and fills its first column, as a build lays out a page.
void lay_out_page(Workbook& workbook, int page) {
    Worksheet& sheet = workbook.add_sheet();
    sheet.set_name(QStringLiteral("单词%1").arg(page));
    QStringList items;
    for (int item = 1; item <= 20; ++item) items << QStringLiteral("page %1 item %2").arg(page).arg(item);
    sheet.range(QStringLiteral("A3")).write_column(items);
    sheet.range(QStringLiteral("A3:A22")).set_font_size(16.5);
}

TEST(Application, AVisibleInstancesWindowPaintsWhileTheBuildRunsAtABoundedRate) {
    ManualPacingClock clock;
    auto application = Application::start(Application::Visibility::visible, clock);
    ASSERT_EQ(engine_windows().size(), 1u);
    PaintCounter counter;   // on the cells the user watches
    engine_windows().front()->findChild<QTableView*>(QStringLiteral("sheet_grid"))->viewport()->installEventFilter(&counter);
    Workbook& workbook = application->add_workbook();
    lay_out_page(workbook, 1);
    Worksheet& sheet = workbook.active_sheet();
    // No return to the event loop in between, as inside a button's handler, for several refresh
    // intervals: the window paints during the build once an interval, not after every one of its
    // many edits, each of which takes a millisecond.
    constexpr int intervals = 5;
    constexpr std::chrono::milliseconds edit_time{1};
    const int edits = int(intervals * window_refresh_interval / edit_time);
    counter.paints = 0;
    for (int edit = 0; edit < edits; ++edit) {
        clock.advance(edit_time);
        sheet.range(QStringLiteral("B%1").arg(edit % 200 + 1)).set_value(QString::number(edit));
    }
    EXPECT_EQ(counter.paints, intervals) << edits << " edits in " << intervals << " intervals";
}

TEST(Application, AVisibleInstancesWindowShowsEverySheetAndCellOnceTheBuildIsDone) {
    ManualPacingClock clock;
    auto application = Application::start(Application::Visibility::visible, clock);
    EngineWindow* window = engine_windows().front();
    Workbook& workbook = application->add_workbook();
    QStringList expected_tabs{QStringLiteral("Sheet1")};
    for (int page = 1; page <= 60; ++page) {
        lay_out_page(workbook, page);
        expected_tabs.prepend(QStringLiteral("单词%1").arg(page));
    }
    // The last edits fell inside a refresh interval; the window shows them once it can.
    workbook.sheet(QStringLiteral("单词1")).range(QStringLiteral("B1")).set_value(QStringLiteral("last edit"));
    workbook.sheet(QStringLiteral("单词1")).select();
    let_the_window_catch_up(clock);
    EXPECT_EQ(tab_names(*window), expected_tabs);
    EXPECT_EQ(grid_text(*window, 0, 1), QStringLiteral("last edit"));
    EXPECT_EQ(grid_text(*window, 21, 0), QStringLiteral("page 1 item 20"));

    // A save shows at once what the file holds, under the file's name.
    QTemporaryDir folder;
    workbook.sheet(QStringLiteral("单词1")).range(QStringLiteral("B2")).set_value(QStringLiteral("saved"));
    workbook.save_as(folder.filePath(QStringLiteral("book")));
    EXPECT_EQ(grid_text(*window, 1, 1), QStringLiteral("saved"));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("book.xlsx"))) << window->windowTitle().toStdString();
}

TEST(Application, EveryStartIsANewInstance) {
    auto first = Application::start(Application::Visibility::hidden);
    auto second = Application::start(Application::Visibility::hidden);
    first->add_workbook();
    EXPECT_EQ(first->workbook_count(), 1);
    EXPECT_EQ(second->workbook_count(), 0);
}

TEST(Application, AQuitInstanceRefusesCalls) {
    auto application = Application::start(Application::Visibility::hidden);
    application->add_workbook();
    application->quit();
    EXPECT_EQ(application->workbook_count(), 0);
    EXPECT_EQ(refusal([&] { application->add_workbook(); }), QStringLiteral("Workbooks.Add: the instance has quit"));
    EXPECT_EQ(refusal([&] { application->open_workbook(QStringLiteral("/nowhere")); }),
              QStringLiteral("Workbooks.Open: the instance has quit"));
}

TEST(Application, SavesClosesAndOpensAWorkbookUnderAPathWithoutExtension) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("英语题/人教版（PEP）_四年级（上册）_Unit 3 单词9题"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("英语题")));
    auto application = Application::start(Application::Visibility::hidden);
    Workbook& workbook = application->add_workbook();
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    workbook.active_sheet().range(QStringLiteral("A3")).write_column({QStringLiteral("apple"), QStringLiteral("苹果")});
    workbook.sheet(QStringLiteral("Sheet1")).select();
    EXPECT_EQ(workbook.save_as(path), path + QStringLiteral(".xlsx"));
    EXPECT_EQ(workbook.name(), QStringLiteral("人教版（PEP）_四年级（上册）_Unit 3 单词9题.xlsx"));
    workbook.close();
    EXPECT_EQ(application->workbook_count(), 0);
    application->quit();

    auto printing = Application::start(Application::Visibility::hidden);
    Workbook& opened = printing->open_workbook(path);
    EXPECT_EQ(opened.sheet_count(), 2);
    EXPECT_EQ(opened.sheet(0).name(), QStringLiteral("单词1"));
    EXPECT_EQ(opened.sheet(0).range(QStringLiteral("A4")).value(), QStringLiteral("苹果"));
    EXPECT_EQ(opened.active_sheet().name(), QStringLiteral("Sheet1"));
    EXPECT_EQ(opened.add_sheet().name(), QStringLiteral("Sheet3"));
    opened.close(false);
    EXPECT_EQ(printing->workbook_count(), 0);
}

TEST(Application, CloseWithSavingWritesTheWorkbookBackToItsFile) {
    QTemporaryDir folder;
    auto application = Application::start(Application::Visibility::hidden);
    Workbook& workbook = application->add_workbook();
    EXPECT_EQ(refusal([&] { workbook.close(true); }),
              QStringLiteral("Close: the workbook has never been saved, so it has no file to save to"));
    const QString file = workbook.save_as(folder.filePath(QStringLiteral("book")));
    workbook.active_sheet().range(QStringLiteral("A1")).set_value(QStringLiteral("later"));
    workbook.close(true);
    Workbook& opened = application->open_workbook(file);
    EXPECT_EQ(opened.active_sheet().range(QStringLiteral("A1")).value(), QStringLiteral("later"));
    // Closing without saving leaves the file as it was.
    opened.active_sheet().range(QStringLiteral("A1")).set_value(QStringLiteral("dropped"));
    opened.close(false);
    EXPECT_EQ(application->open_workbook(file).active_sheet().range(QStringLiteral("A1")).value(), QStringLiteral("later"));
}

TEST(Application, OpenRefusesAMissingFile) {
    auto application = Application::start(Application::Visibility::hidden);
    QTemporaryDir folder;
    EXPECT_EQ(refusal([&] { application->open_workbook(folder.filePath(QStringLiteral("gone"))); }),
              QStringLiteral("Workbooks.Open: there is no file %1").arg(folder.filePath(QStringLiteral("gone.xlsx"))));
    EXPECT_EQ(application->workbook_count(), 0);
}

}  // namespace
}  // namespace spreadsheet
