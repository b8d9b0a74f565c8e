// The layout of word and sentence sheets, read from the engine's model of the sheet.

#include "font_size_list.h"
#include "sheet_layout.h"

#include <gtest/gtest.h>

namespace {

using spreadsheet::CellAddress;
using spreadsheet::CellRange;
using worksheet::SheetKind;
using worksheet::SheetRole;

QStringList numbered_items(int n) {
    QStringList items;
    for (int i = 1; i <= n; ++i) items << QStringLiteral("item %1").arg(i);
    return items;
}

class SheetLayoutTest : public testing::Test {
protected:
    spreadsheet::Worksheet& lay_out(const QStringList& items, SheetKind kind, SheetRole role = SheetRole::question,
                                    QString font = QStringLiteral("字号：标准"), int borders = 1, int page = 0,
                                    QString column_width = QStringLiteral("43")) {
        // Each call takes the next page unless told, so sheets of one test never share a name.
        page = page ? page : ++next_page;
        worksheet::sheet_layout(workbook, items, page, kind, role, QStringLiteral("Unit 1 单词"),
                                {font, borders, column_width, QStringLiteral("24.8")});
        return workbook.active_sheet();
    }
    static const spreadsheet::Cell* cell(const spreadsheet::Worksheet& sheet, int row, int column) {
        auto found = sheet.data().cells.find(CellAddress{row - 1, column - 1});
        return found == sheet.data().cells.end() ? nullptr : &found->second;
    }
    static QString value(const spreadsheet::Worksheet& sheet, int row, int column) {
        const spreadsheet::Cell* c = cell(sheet, row, column);
        return c ? c->value : QString();
    }
    static bool boxed(const spreadsheet::Worksheet& sheet, int row, int column) {
        const spreadsheet::Cell* c = cell(sheet, row, column);
        if (!c) return false;
        const auto hair = [](const spreadsheet::BorderLine& line) {
            return line.line_style == spreadsheet::xl_continuous && line.weight == spreadsheet::xl_hairline;
        };
        return hair(c->format.left) && hair(c->format.top) && hair(c->format.bottom) && hair(c->format.right);
    }
    static bool any_border(const spreadsheet::Worksheet& sheet) {
        for (const auto& [address, c] : sheet.data().cells)
            if (c.format.left.visible() || c.format.top.visible() || c.format.bottom.visible() || c.format.right.visible())
                return true;
        return false;
    }

    int next_page = 0;
    std::unique_ptr<spreadsheet::Application> application =
        spreadsheet::Application::start(spreadsheet::Application::Visibility::hidden);
    spreadsheet::Workbook& workbook = application->add_workbook();
};

TEST(HeaderLine, HoldsBlanksForClassNameTimeAndScore) {
    EXPECT_EQ(worksheet::header_line.size(), 67);
    EXPECT_EQ(worksheet::header_line,
              QStringLiteral("    班级                 姓名                 时间                 得分    "));
}

TEST(FontSizeList, NamesItsEntriesInFullOrByTheirShortNames) {
    EXPECT_EQ(worksheet::font_size_entries(),
              (QStringList{QStringLiteral("字号：标准"), QStringLiteral("字号：中号"), QStringLiteral("字号：大号")}));
    struct Case { const char* text; std::optional<QString> entry; };
    for (const Case& c : std::vector<Case>{{"大号", QStringLiteral("字号：大号")}, {"中号", QStringLiteral("字号：中号")},
                                           {"标准", QStringLiteral("字号：标准")}, {"字号：大号", QStringLiteral("字号：大号")},
                                           {"大一点", std::nullopt}, {"", std::nullopt}, {"字号：", std::nullopt},
                                           {"字号：特大", std::nullopt}, {" 大号", std::nullopt}})
        EXPECT_EQ(worksheet::font_size_entry(QString::fromUtf8(c.text)), c.entry) << c.text;
}

TEST(SheetNames, FollowKindRoleAndPage) {
    EXPECT_EQ(worksheet::sheet_name(SheetKind::word, SheetRole::question, 1), QStringLiteral("单词1"));
    EXPECT_EQ(worksheet::sheet_name(SheetKind::word, SheetRole::answer, 10), QStringLiteral("单词10_答案"));
    EXPECT_EQ(worksheet::sheet_name(SheetKind::sentence, SheetRole::question, 10), QStringLiteral("连词成句10"));
    EXPECT_EQ(worksheet::sheet_name(SheetKind::sentence, SheetRole::answer, 2), QStringLiteral("连词成句2_答案"));
}

struct WordSheetCase {
    int n;
    int last_a_row;   // column A holds rows 3..last_a_row
    int last_b_row;
};

TEST_F(SheetLayoutTest, WordSheetsSplitTheItemsWithTheLargerHalfInColumnB) {
    for (const WordSheetCase& c : std::vector<WordSheetCase>{{8, 6, 6}, {9, 6, 7}, {3, 3, 4}}) {
        spreadsheet::Worksheet& sheet = lay_out(numbered_items(c.n), SheetKind::word);
        const int p = c.n / 2;
        for (int k = 1; k <= p; ++k) EXPECT_EQ(value(sheet, k + 2, 1), QStringLiteral("item %1").arg(k));
        for (int k = p + 1; k <= c.n; ++k) EXPECT_EQ(value(sheet, k - p + 2, 2), QStringLiteral("item %1").arg(k));
        EXPECT_EQ(value(sheet, c.last_a_row + 1, 1), QString()) << c.n;
        // The grid covers the item rectangle, the empty A cell of an odd list included, and not rows 1 and 2.
        for (int row = 3; row <= c.last_b_row; ++row)
            for (int column = 1; column <= 2; ++column) EXPECT_TRUE(boxed(sheet, row, column)) << c.n << " " << row;
        EXPECT_FALSE(cell(sheet, 1, 1)->format.bottom.visible());
        EXPECT_FALSE(cell(sheet, 2, 1)->format.top.visible());
        for (int row = 1; row <= c.last_b_row; ++row) EXPECT_EQ(sheet.data().row_height(row - 1), 24.8) << row;
        EXPECT_EQ(sheet.data().row_heights.size(), static_cast<size_t>(c.last_b_row));
        EXPECT_EQ(sheet.data().column_width(0), 43.0);
        EXPECT_EQ(sheet.data().column_width(1), 43.0);
    }
}

TEST_F(SheetLayoutTest, TitleBlockIsMergedCentredAndSizedOnQuestionAndAnswerSheets) {
    for (SheetRole role : {SheetRole::question, SheetRole::answer}) {
        spreadsheet::Worksheet& sheet = lay_out(numbered_items(4), SheetKind::word, role, QStringLiteral("字号：大号"));
        EXPECT_EQ(sheet.data().merges, (std::vector<CellRange>{{0, 0, 0, 1}, {1, 0, 1, 1}}));
        EXPECT_EQ(value(sheet, 1, 1), QStringLiteral("Unit 1 单词"));
        EXPECT_EQ(cell(sheet, 1, 1)->format.font_size, 12.0);
        EXPECT_EQ(cell(sheet, 1, 1)->format.horizontal_alignment, spreadsheet::xl_center);
        EXPECT_EQ(value(sheet, 2, 1), role == SheetRole::question ? worksheet::header_line : QStringLiteral("答案"));
        EXPECT_FALSE(cell(sheet, 2, 1)->format.font_size.has_value()) << "A2 keeps the default size";
        EXPECT_EQ(cell(sheet, 2, 1)->format.horizontal_alignment, spreadsheet::xl_center);
        EXPECT_EQ(cell(sheet, 3, 1)->format.font_size, 22.0);
        EXPECT_EQ(cell(sheet, 4, 2)->format.font_size, 22.0);
    }
}

TEST_F(SheetLayoutTest, FontSizeTextsSetTheItemCellsOnly) {
    struct Case { QString text; std::optional<double> size; };
    for (const Case& c : std::vector<Case>{{QStringLiteral("字号：标准"), std::nullopt}, {QStringLiteral("字号：中号"), 16.5},
                                           {QStringLiteral("字号：大号"), 22.0}, {QStringLiteral("大一点"), std::nullopt}}) {
        spreadsheet::Worksheet& sheet = lay_out(numbered_items(2), SheetKind::word, SheetRole::question, c.text);
        EXPECT_EQ(cell(sheet, 3, 1)->format.font_size, c.size) << c.text.toStdString();
        EXPECT_EQ(cell(sheet, 1, 1)->format.font_size, 12.0);
    }
}

TEST_F(SheetLayoutTest, WithoutBordersNoCellHasOneButTheTitleBlockAndHeightsStay) {
    spreadsheet::Worksheet& sheet = lay_out(numbered_items(5), SheetKind::word, SheetRole::answer, QStringLiteral("字号：标准"), 0);
    EXPECT_FALSE(any_border(sheet));
    EXPECT_EQ(sheet.data().merges.size(), 2u);
    EXPECT_EQ(sheet.data().row_height(4), 24.8);
}

TEST_F(SheetLayoutTest, SentenceSheetsMergeEveryItemRowNeverHaveBordersAndAre70PointsHigh) {
    spreadsheet::Worksheet& sheet = lay_out(numbered_items(5), SheetKind::sentence, SheetRole::question, QStringLiteral("字号：中号"), 1);
    EXPECT_EQ(sheet.name(), QStringLiteral("连词成句1"));
    std::vector<CellRange> expected{{0, 0, 0, 1}, {1, 0, 1, 1}};
    for (int row = 2; row <= 6; ++row) expected.push_back({row, 0, row, 1});
    auto merges = sheet.data().merges;
    std::sort(merges.begin(), merges.end(), [](const CellRange& a, const CellRange& b) { return a.first_row < b.first_row; });
    EXPECT_EQ(merges, expected);
    EXPECT_FALSE(any_border(sheet));
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(sheet.data().row_height(row - 1), row <= 2 ? 24.8 : 70.0) << row;
    EXPECT_EQ(value(sheet, 7, 1), QStringLiteral("item 5"));
    EXPECT_EQ(cell(sheet, 3, 1)->format.font_size, 16.5);
}

// The longest answer entry of the banks is wider than a column of 43 characters at every size, by
// a few pixels at the standard size; narrower columns give it more lines.
// The short entries fit, and their rows keep the row-height text where nothing else is wider.
TEST_F(SheetLayoutTest, AtEverySizeAndColumnWidthAWordTooWideForItsCellWrapsInsideItAndItsRowGrows) {
    const QStringList items{QStringLiteral("cat  猫"), QStringLiteral("dog  狗"),
                            QStringLiteral("second floor  （美式英语）二楼；（英式英语）三楼"), QStringLiteral("pen  钢笔")};
    struct Case { const char* font; const char* column_width; double lines; };
    for (const Case& c : std::vector<Case>{{"字号：标准", "43", 2}, {"字号：中号", "43", 2}, {"字号：大号", "43", 2},
                                           {"字号：标准", "25", 2}, {"字号：标准", "16", 3}, {"字号：大号", "25", 3}}) {
        SCOPED_TRACE(std::string(c.font) + " column " + c.column_width);
        spreadsheet::Worksheet& sheet = lay_out(items, SheetKind::word, SheetRole::answer, QString::fromUtf8(c.font), 1,
                                                0, QString::fromLatin1(c.column_width));
        EXPECT_TRUE(cell(sheet, 3, 2)->format.wrap_text) << "the long entry in B3";
        for (const auto& [row, column] : {std::pair{3, 1}, {4, 1}, {4, 2}}) EXPECT_FALSE(cell(sheet, row, column)->format.wrap_text);
        const double row_3 = sheet.data().row_height(2), row_4 = sheet.data().row_height(3);
        EXPECT_GE(row_4, 24.8);
        if (QString::fromUtf8(c.font) == QStringLiteral("字号：标准")) {
            EXPECT_EQ(row_4, 24.8);
        }
        const double points = worksheet::item_font_size(QString::fromUtf8(c.font)).value_or(spreadsheet::default_font_size);
        EXPECT_GE(row_3, c.lines * points * 1.22) << c.lines << " lines of the long entry at Calibri's line spacing";
        EXPECT_EQ(sheet.data().row_height(0), 24.8) << "the title block keeps the row-height text";
    }
}

TEST_F(SheetLayoutTest, AtTheLargeSizeASentenceRowGrowsToItsLinesAndAShortOneKeeps70Points) {
    const QString longest = QStringLiteral("Thirty years ago, Mike's grandparents listened to the radio and read newspapers for news.");
    const QStringList items{QStringLiteral("Hi .\n\nHi."), QStringLiteral("scrambled\n\n") + longest};
    spreadsheet::Worksheet& sheet = lay_out(items, SheetKind::sentence, SheetRole::answer, QStringLiteral("字号：大号"));
    EXPECT_EQ(sheet.data().row_height(2), 82.5) << "three lines of 22 points need 82.5 points, more than 70";
    EXPECT_GT(sheet.data().row_height(3), 82.5);
    spreadsheet::Worksheet& standard = lay_out(items, SheetKind::sentence, SheetRole::answer);
    EXPECT_EQ(standard.data().row_height(2), 70.0);
    EXPECT_EQ(standard.data().row_height(3), 70.0);
}

TEST_F(SheetLayoutTest, EverySheetGoesInFrontOfThePreviousOne) {
    lay_out(numbered_items(2), SheetKind::word, SheetRole::question, QStringLiteral("字号：标准"), 1, 10);
    lay_out(numbered_items(2), SheetKind::word, SheetRole::answer, QStringLiteral("字号：标准"), 1, 10);
    EXPECT_EQ(workbook.sheet(0).name(), QStringLiteral("单词10_答案"));
    EXPECT_EQ(workbook.sheet(1).name(), QStringLiteral("单词10"));
    EXPECT_EQ(workbook.sheet(2).name(), QStringLiteral("Sheet1"));
}

TEST_F(SheetLayoutTest, ASizeTextTheEngineRefusesEndsTheLayout) {
    EXPECT_THROW(worksheet::sheet_layout(workbook, numbered_items(2), 1, SheetKind::word, SheetRole::question, "t",
                                         {QStringLiteral("字号：标准"), 1, QStringLiteral("abc"), QStringLiteral("24.8")}),
                 spreadsheet::EngineError);
    EXPECT_THROW(worksheet::sheet_layout(workbook, numbered_items(2), 2, SheetKind::word, SheetRole::question, "t",
                                         {QStringLiteral("字号：标准"), 1, QStringLiteral("43"), QStringLiteral("500")}),
                 spreadsheet::EngineError);
}

}  // namespace
