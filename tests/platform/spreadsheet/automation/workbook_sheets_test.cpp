#include "automation/spreadsheet.h"
#include "refusal.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using spreadsheet::testing::refusal;

QStringList tab_order(Workbook& workbook) {
    QStringList names;
    for (int i = 0; i < workbook.sheet_count(); ++i) names << workbook.sheet(i).name();
    return names;
}

class WorkbookSheetsTest : public ::testing::Test {
protected:
    std::unique_ptr<Application> application_ = Application::start(Application::Visibility::hidden);
};

TEST_F(WorkbookSheetsTest, ANewWorkbookHoldsSheet1) {
    Workbook& workbook = application_->add_workbook();
    EXPECT_EQ(tab_order(workbook), QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(workbook.active_sheet().name(), QStringLiteral("Sheet1"));
    EXPECT_EQ(workbook.name(), QStringLiteral("工作簿1"));
    EXPECT_EQ(application_->add_workbook().name(), QStringLiteral("工作簿2"));
}

TEST_F(WorkbookSheetsTest, AddedSheetsGoInFrontOfTheActiveOneAndBecomeActive) {
    Workbook& workbook = application_->add_workbook();
    for (const char* name : {"单词1", "单词1_答案", "单词2", "单词2_答案"}) {
        Worksheet& added = workbook.add_sheet();
        EXPECT_EQ(&workbook.active_sheet(), &added);
        added.set_name(QString::fromUtf8(name));
    }
    EXPECT_EQ(tab_order(workbook), (QStringList{QStringLiteral("单词2_答案"), QStringLiteral("单词2"),
                                                QStringLiteral("单词1_答案"), QStringLiteral("单词1"),
                                                QStringLiteral("Sheet1")}));
    // Selecting a sheet in the middle makes the next one go in front of it.
    workbook.sheet(QStringLiteral("单词1")).select();
    workbook.add_sheet();
    EXPECT_EQ(workbook.sheet(3).name(), QStringLiteral("Sheet6"));
    EXPECT_EQ(workbook.sheet(4).name(), QStringLiteral("单词1"));
}

TEST_F(WorkbookSheetsTest, FindsSheetsWithoutRegardToCase) {
    Workbook& workbook = application_->add_workbook();
    workbook.add_sheet().set_name(QStringLiteral("单词1"));
    for (const char* name : {"sheet1", "SHEET1", "Sheet1", "sHeEt1"})
        EXPECT_EQ(workbook.sheet(QString::fromUtf8(name)).name(), QStringLiteral("Sheet1")) << name;
    EXPECT_EQ(workbook.sheet(QStringLiteral("单词1")).name(), QStringLiteral("单词1"));
    EXPECT_EQ(refusal([&] { workbook.sheet(QStringLiteral("sheet2")); }),
              QStringLiteral("Sheets(\"sheet2\"): the workbook has no sheet of that name"));
    EXPECT_EQ(refusal([&] { workbook.sheet(5); }), QStringLiteral("Sheets(6): there is no sheet 6; the workbook holds 2"));
}

TEST_F(WorkbookSheetsTest, AThreeSheetSettingIsCutToOneSheetFromTheSecondOn) {
    application_->set_sheets_in_new_workbook(3);
    Workbook& workbook = application_->add_workbook();
    EXPECT_EQ(tab_order(workbook), (QStringList{QStringLiteral("Sheet1"), QStringLiteral("Sheet2"), QStringLiteral("Sheet3")}));
    while (workbook.sheet_count() > 1) workbook.sheet(1).remove();
    EXPECT_EQ(tab_order(workbook), QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(workbook.active_sheet().name(), QStringLiteral("Sheet1"));
    // Default names go on from the last one given.
    EXPECT_EQ(workbook.add_sheet().name(), QStringLiteral("Sheet4"));
    EXPECT_EQ(refusal([&] { application_->set_sheets_in_new_workbook(0); }),
              QStringLiteral("SheetsInNewWorkbook: 0 is outside the range 1 to 255"));
}

TEST_F(WorkbookSheetsTest, DeletingTheActiveSheetActivatesItsRightNeighbourOrElseItsLeftOne) {
    application_->set_sheets_in_new_workbook(3);
    Workbook& workbook = application_->add_workbook();
    workbook.sheet(1).select();
    workbook.sheet(1).remove();
    EXPECT_EQ(workbook.active_sheet().name(), QStringLiteral("Sheet3"));
    workbook.sheet(1).remove();
    EXPECT_EQ(workbook.active_sheet().name(), QStringLiteral("Sheet1"));
    EXPECT_EQ(refusal([&] { workbook.sheet(0).remove(); }),
              QStringLiteral("Sheets(\"Sheet1\").Delete: a workbook keeps at least one sheet"));
}

TEST_F(WorkbookSheetsTest, DeletingAnotherSheetKeepsTheActiveOneActive) {
    application_->set_sheets_in_new_workbook(4);
    Workbook& workbook = application_->add_workbook();
    workbook.sheet(QStringLiteral("Sheet3")).select();
    workbook.sheet(QStringLiteral("Sheet1")).remove();
    EXPECT_EQ(workbook.active_sheet().name(), QStringLiteral("Sheet3"));
    workbook.sheet(QStringLiteral("Sheet4")).remove();
    EXPECT_EQ(workbook.active_sheet().name(), QStringLiteral("Sheet3"));
}

TEST_F(WorkbookSheetsTest, RefusesNamesThatAreTakenOrNotAllowed) {
    Workbook& workbook = application_->add_workbook();
    Worksheet& sheet = workbook.add_sheet();
    EXPECT_EQ(refusal([&] { sheet.set_name(QStringLiteral("SHEET1")); }),
              QStringLiteral("Sheets(\"Sheet2\").Name: the workbook already has a sheet named \"Sheet1\""));
    EXPECT_EQ(refusal([&] { sheet.set_name(QString()); }), QStringLiteral("Sheets(\"Sheet2\").Name: a sheet name cannot be empty"));
    EXPECT_EQ(refusal([&] { sheet.set_name(QStringLiteral("a:b")); }),
              QStringLiteral("Sheets(\"Sheet2\").Name: a sheet name cannot hold the character :"));
    sheet.set_name(QStringLiteral("sheet2"));   // its own name in another case
    EXPECT_EQ(sheet.name(), QStringLiteral("sheet2"));
}

TEST_F(WorkbookSheetsTest, SnapshotHoldsTheSheetsInTabOrderAndTheActiveOne) {
    Workbook& workbook = application_->add_workbook();
    workbook.add_sheet().range(QStringLiteral("A1")).set_value(QStringLiteral("front"));
    workbook.sheet(1).select();
    const WorkbookData data = workbook.snapshot();
    ASSERT_EQ(data.sheets.size(), 2u);
    EXPECT_EQ(data.sheets[0].name, QStringLiteral("Sheet2"));
    EXPECT_EQ(data.sheets[0].cells.at({0, 0}).value, QStringLiteral("front"));
    EXPECT_EQ(data.active_sheet, 1);
}

}  // namespace
}  // namespace spreadsheet
