#include "automation/spreadsheet.h"
#include "openpyxl.h"
#include "sample_workbooks.h"
#include "sheet_layout.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

// A build's whole road through the object model: start, cut to one sheet, lay out, delete the
// initial sheet, select the first page, preview, save, close, quit; then openpyxl reads the file.
class SavedLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        auto application = Application::start(Application::Visibility::hidden);
        application->set_sheets_in_new_workbook(3);
        Workbook& workbook = application->add_workbook();
        while (workbook.sheet_count() > 1) workbook.sheet(1).remove();
        const worksheet::LayoutOptions large{QStringLiteral("字号：大号"), 1, QStringLiteral("43"), QStringLiteral("24.8")};
        for (int page = 1; page <= 2; ++page) {
            worksheet::sheet_layout(workbook, sample_items(9, QStringLiteral("word")), page, worksheet::SheetKind::word,
                                    worksheet::SheetRole::question, QStringLiteral("Unit 3 单词"), large);
            worksheet::sheet_layout(workbook, sample_items(9, QStringLiteral("词")), page, worksheet::SheetKind::word,
                                    worksheet::SheetRole::answer, QStringLiteral("Unit 3 单词"), large);
        }
        workbook.sheet(QStringLiteral("sheet1")).remove();
        workbook.sheet(workbook.sheet_count() - 1).select();
        workbook.active_sheet().used_range().copy_picture();
        workbook.active_sheet().paste();
        file_ = workbook.save_as(folder_.filePath(QStringLiteral("Unit 3 单词9题")));
        workbook.close();
        application->quit();
        read_ = read_with_openpyxl(file_);
    }
    QJsonObject cells(const char* sheet) const { return read_[u"content"][QString::fromUtf8(sheet)][u"cells"].toObject(); }

    QTemporaryDir folder_;
    QString file_;
    QJsonObject read_;
};

TEST_F(SavedLayoutTest, HoldsTheSheetsNewestFirstWithTheFirstPageActive) {
    EXPECT_EQ(read_[u"sheets"].toArray(), (QJsonArray{QStringLiteral("单词2_答案"), QStringLiteral("单词2"),
                                                      QStringLiteral("单词1_答案"), QStringLiteral("单词1")}));
    EXPECT_EQ(read_[u"active"].toInt(), 3);
    EXPECT_TRUE(read_[u"content"][u"单词1"][u"selected"].toBool());
    EXPECT_FALSE(read_[u"content"][u"单词2"][u"selected"].toBool());
}

TEST_F(SavedLayoutTest, HoldsTheItemsInTwoColumnsUnderTheTitleBlock) {
    const QJsonObject sheet = cells("单词1");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(sheet[QStringLiteral("A%1").arg(k + 2)][u"value"].toString(), QStringLiteral("word%1").arg(k));
    for (int k = 5; k <= 9; ++k) EXPECT_EQ(sheet[QStringLiteral("B%1").arg(k - 2)][u"value"].toString(), QStringLiteral("word%1").arg(k));
    EXPECT_TRUE(sheet[u"A7"][u"value"].isNull());
    EXPECT_EQ(sheet[u"A1"][u"value"].toString(), QStringLiteral("Unit 3 单词"));
    EXPECT_EQ(sheet[u"A2"][u"value"].toString(), header_line());
    EXPECT_EQ(cells("单词1_答案")[u"A2"][u"value"].toString(), QStringLiteral("答案"));
    EXPECT_EQ(read_[u"content"][u"单词1"][u"merges"].toArray(), (QJsonArray{QStringLiteral("A1:B1"), QStringLiteral("A2:B2")}));
}

TEST_F(SavedLayoutTest, FormatsTheItemsTitleAndHeaderAsLaidOut) {
    const QJsonObject sheet = cells("单词1");
    for (const char* item : {"A3", "B3", "A6", "B7", "A7"}) {
        SCOPED_TRACE(item);
        const QJsonObject c = sheet[QString::fromUtf8(item)].toObject();
        EXPECT_EQ(c[u"size"].toDouble(), 22);
        for (const char16_t* side : {u"left", u"top", u"bottom", u"right"}) EXPECT_EQ(c[side].toString(), QStringLiteral("hair"));
    }
    EXPECT_EQ(sheet[u"A1"][u"size"].toDouble(), 12);
    EXPECT_EQ(sheet[u"A1"][u"horizontal"].toString(), QStringLiteral("center"));
    EXPECT_EQ(sheet[u"A2"][u"size"].toDouble(), default_font_size);
    EXPECT_EQ(sheet[u"A2"][u"horizontal"].toString(), QStringLiteral("center"));
    for (const char16_t* side : {u"left", u"top", u"bottom", u"right"}) {
        EXPECT_TRUE(sheet[u"A1"][side].isNull());
        EXPECT_TRUE(sheet[u"A2"][side].isNull());
    }
}

TEST_F(SavedLayoutTest, SetsWidthsAndHeightsAndHoldsNoPicture) {
    const QJsonObject sheet = read_[u"content"][u"单词1"].toObject();
    EXPECT_NEAR(sheet[u"widths"][u"A"].toDouble(), (43 * 7 + 5) / 7.0, 1.0 / 256);
    EXPECT_NEAR(sheet[u"widths"][u"B"].toDouble(), (43 * 7 + 5) / 7.0, 1.0 / 256);
    // The title block keeps the row-height text; the item rows of 22-point words grow to a line
    // at the declared font's spacing (1.22 em) above the cell's padding, in whole pixels: 38 pixels.
    QJsonObject heights;
    for (int row = 1; row <= 7; ++row) heights[QString::number(row)] = row <= 2 ? 24.8 : 28.5;
    EXPECT_EQ(sheet[u"heights"].toObject(), heights);
    EXPECT_EQ(read_[u"drawing_part_count"].toInt(), 0);   // the pasted picture object is not saved
}

}  // namespace
}  // namespace spreadsheet
