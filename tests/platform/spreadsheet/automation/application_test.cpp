#include "automation/spreadsheet.h"
#include "refusal.h"
#include "sample_workbooks.h"
#include "window/engine_window.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTabWidget>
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

TEST(Application, AHiddenInstanceCreatesNoWidget) {
    const int widgets_before = int(QApplication::allWidgets().size());
    auto application = Application::start(Application::Visibility::hidden);
    Workbook& workbook = application->add_workbook();
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    EXPECT_FALSE(application->visible());
    EXPECT_EQ(int(QApplication::allWidgets().size()), widgets_before);
}

TEST(Application, AVisibleInstanceShowsItsWindowUntilItQuits) {
    auto application = Application::start(Application::Visibility::visible);
    EXPECT_TRUE(application->visible());
    ASSERT_EQ(engine_windows().size(), 1u);
    EngineWindow* window = engine_windows().front();
    EXPECT_TRUE(window->isVisible());
    Workbook& workbook = application->add_workbook();
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    EXPECT_EQ(window->windowTitle().contains(workbook.name()), true) << window->windowTitle().toStdString();
    auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("单词1"));
    workbook.sheet(QStringLiteral("sheet1")).remove();
    EXPECT_EQ(tabs->count(), 1);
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

TEST(Application, AVisibleInstancesWindowPaintsWhileTheBuildRuns) {
    auto application = Application::start(Application::Visibility::visible);
    ASSERT_EQ(engine_windows().size(), 1u);
    PaintCounter counter;
    engine_windows().front()->installEventFilter(&counter);
    Workbook& workbook = application->add_workbook();
    const int after_add_workbook = counter.paints;
    EXPECT_GT(after_add_workbook, 0);
    // No return to the event loop in between, as inside a button's handler.
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    EXPECT_GT(counter.paints, after_add_workbook);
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
