// The engine in a process without any Qt application object.
#include "automation/spreadsheet.h"
#include "refusal.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using spreadsheet::testing::refusal;

TEST(Headless, ClipboardCallsNeedAGuiApplication) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    auto application = Application::start(Application::Visibility::hidden);
    Worksheet& sheet = application->add_workbook().active_sheet();
    sheet.range(QStringLiteral("A1")).set_value(QStringLiteral("x"));
    EXPECT_EQ(refusal([&] { sheet.used_range().copy_picture(); }),
              QStringLiteral("Range(\"A1\").CopyPicture: the clipboard needs a running QGuiApplication"));
    EXPECT_EQ(refusal([&] { sheet.paste(); }),
              QStringLiteral("Sheets(\"Sheet1\").Paste: the clipboard needs a running QGuiApplication"));
}

TEST(Headless, AVisibleInstanceNeedsAnApplication) {
    EXPECT_EQ(refusal([] { Application::start(Application::Visibility::visible); }),
              QStringLiteral("Visible: a visible instance needs a running QApplication"));
}

TEST(Headless, AHiddenInstanceBuildsAndSavesAWorkbook) {
    QTemporaryDir folder;
    auto application = Application::start(Application::Visibility::hidden);
    Workbook& workbook = application->add_workbook();
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    workbook.active_sheet().range(QStringLiteral("A3")).write_column({QStringLiteral("a"), QStringLiteral("b")});
    workbook.sheet(QStringLiteral("sheet1")).remove();
    const QString file = workbook.save_as(folder.filePath(QStringLiteral("book")));
    workbook.close();
    EXPECT_EQ(application->open_workbook(file).sheet(0).range(QStringLiteral("A4")).value(), QStringLiteral("b"));
}

}  // namespace
}  // namespace spreadsheet
