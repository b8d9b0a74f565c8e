#include "automation/spreadsheet.h"
#include "refusal.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace spreadsheet {
namespace {

using spreadsheet::testing::refusal;

class RangeTest : public ::testing::Test {
protected:
    Range range(const char* a1) { return sheet_.range(QString::fromUtf8(a1)); }
    const Cell& cell(int row, int column) { return sheet_.data().cells.at({row, column}); }

    std::unique_ptr<Application> application_ = Application::start(Application::Visibility::hidden);
    Worksheet& sheet_ = application_->add_workbook().active_sheet();
};

TEST_F(RangeTest, RefusesMalformedAddresses) {
    for (const char* a1 : {"", "A0", "A1:", "XFE1", "A1:B2:C3", "单词"})
        EXPECT_EQ(refusal([&] { range(a1); }),
                  QStringLiteral("Range(\"%1\"): not a cell or a range in A1 notation").arg(QString::fromUtf8(a1)));
    EXPECT_EQ(range("b6:a3").address(), QStringLiteral("A3:B6"));
}

TEST_F(RangeTest, UsedRangeIsA1OnAnEmptySheetAndElseTheRectangleOfUsedCells) {
    EXPECT_EQ(sheet_.used_range().address(), QStringLiteral("A1"));
    range("B3").write_column({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    range("A3").write_column({QStringLiteral("x")});
    EXPECT_EQ(sheet_.used_range().address(), QStringLiteral("A3:B5"));
    range("A1:B1").merge();
    range("A1").set_value(QStringLiteral("title"));
    EXPECT_EQ(sheet_.used_range().address(), QStringLiteral("A1:B5"));
    // Widths and heights do not use cells.
    range("D9").set_row_height(QStringLiteral("30"));
    range("D9").set_column_width(QStringLiteral("30"));
    EXPECT_EQ(sheet_.used_range().address(), QStringLiteral("A1:B5"));
}

TEST_F(RangeTest, WritesAColumnOfTextsAndReadsTheTopLeftValue) {
    range("A3").write_column({QStringLiteral("one"), QStringLiteral("two\nlines"), QStringLiteral("三")});
    EXPECT_EQ(range("A3").value(), QStringLiteral("one"));
    EXPECT_EQ(range("A4:B9").value(), QStringLiteral("two\nlines"));
    EXPECT_EQ(range("A5").value(), QStringLiteral("三"));
    EXPECT_EQ(range("A6").value(), QString());
    range("A1:B2").set_value(QStringLiteral("v"));
    EXPECT_EQ(sheet_.data().cells.size(), 7u);
}

TEST_F(RangeTest, MergeKeepsTheTopLeftValueAndRefusesPartialOverlaps) {
    range("A1:B1").set_value(QStringLiteral("x"));
    range("A1").set_value(QStringLiteral("title"));
    range("A1:B1").merge();
    EXPECT_EQ(range("A1").value(), QStringLiteral("title"));
    EXPECT_EQ(range("B1").value(), QString());
    EXPECT_EQ(refusal([&] { range("B1:C1").merge(); }),
              QStringLiteral("Range(\"B1:C1\").Merge: the range overlaps the merged cell A1:B1 partly"));
    range("A1:B1").merge();   // merging it again changes nothing
    EXPECT_EQ(sheet_.data().merges, (std::vector<CellRange>{{0, 0, 0, 1}}));
}

TEST_F(RangeTest, FontSizeAndAlignmentReachEveryCellOfTheRange) {
    range("A3:B6").set_font_size(16.5);
    range("A1:B2").set_horizontal_alignment(xl_center);
    int sized = 0;
    int centred = 0;
    for (const auto& [address, c] : sheet_.data().cells) {
        sized += c.format.font_size == 16.5;
        centred += c.format.horizontal_alignment == xl_center;
    }
    EXPECT_EQ(sized, 8);
    EXPECT_EQ(centred, 4);
    EXPECT_EQ(refusal([&] { range("A1").set_font_size(0); }), QStringLiteral("Range(\"A1\").Font.Size: 0 is outside the range 1 to 409 points"));
    EXPECT_EQ(refusal([&] { range("A1").set_horizontal_alignment(7); }),
              QStringLiteral("Range(\"A1\").HorizontalAlignment: unsupported alignment 7"));
}

// Texts of 22 points in a column of 10 characters (75 pixels): a short word fits on one line, a
// long phrase does not.
TEST_F(RangeTest, WrapsOnlyTheTextsWiderThanTheirCellsAndKeepsTheOthersFormat) {
    range("A1:B1").set_column_width(QStringLiteral("10"));
    range("A1").write_column({QStringLiteral("cat"), QStringLiteral("Merry Christmas to you"), QStringLiteral("two\nlines")});
    range("B1").write_column({QStringLiteral("dog")});
    range("D1:E1").merge();
    range("D1").set_value(QStringLiteral("Christmas"));   // wider than one column, within the merge of two
    range("A1:E3").set_font_size(22);
    const CellFormat short_word = cell(0, 0).format;
    range("A1:E3").wrap_overwide_texts();
    EXPECT_EQ(cell(0, 0).format, short_word);
    EXPECT_FALSE(cell(0, 1).format.wrap_text);
    EXPECT_TRUE(cell(1, 0).format.wrap_text);
    EXPECT_FALSE(cell(2, 0).format.wrap_text) << "a text with line breaks wraps already";
    EXPECT_FALSE(cell(0, 3).format.wrap_text);
}

TEST_F(RangeTest, RaisesRowsToTheirTallestTextAndNeverLowersOne) {
    range("A1:B1").set_column_width(QStringLiteral("43"));
    range("A1").write_column({QStringLiteral("one"), QStringLiteral("one\ntwo\nthree"), QStringLiteral("one"),
                              QStringLiteral("tall\nrow")});
    range("B1").write_column({QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("one\ntwo\nthree\nfour")});
    range("A1:B4").set_font_size(22);
    range("A1:B4").set_row_height(QStringLiteral("24.8"));
    range("A4").set_row_height(QStringLiteral("200"));
    range("A1:B4").raise_rows_to_fit_texts();
    const SheetData& data = sheet_.data();
    // A line of 22 points takes the declared font's 1.22 em (35.8 pixels), above 2 pixels of
    // padding: one line 38 pixels (28.5 points), three 110 (82.5 points), four 146 (109.5 points).
    EXPECT_EQ(data.row_height(0), 28.5);
    EXPECT_EQ(data.row_height(1), 82.5);
    EXPECT_EQ(data.row_height(2), 109.5) << "the taller of the row's cells";
    EXPECT_EQ(data.row_height(3), 200.0);
    range("A2:A3").set_row_height(QStringLiteral("24.8"));
    range("A1:B2").raise_rows_to_fit_texts();
    EXPECT_EQ(data.row_height(2), 24.8) << "rows outside the range stay";
}

// One text in cells of other font sizes and widths, sheet after sheet of one workbook: each sheet
// wraps it and sizes its row as a workbook of that sheet alone does, whatever sheets came before.
struct RepeatedText {
    const char* column_width;
    double points;
    const char* text;
};

// The wrapping and the row height the text gets in A1 of a new sheet of the workbook.
std::pair<bool, double> wrapped_and_height(Workbook& workbook, const RepeatedText& layout) {
    Worksheet& sheet = workbook.add_sheet();
    sheet.range(QStringLiteral("A1")).set_column_width(QString::fromUtf8(layout.column_width));
    sheet.range(QStringLiteral("A1")).set_value(QString::fromUtf8(layout.text));
    sheet.range(QStringLiteral("A1")).set_font_size(layout.points);
    sheet.range(QStringLiteral("A1")).set_row_height(QStringLiteral("15"));
    sheet.range(QStringLiteral("A1")).wrap_overwide_texts();
    sheet.range(QStringLiteral("A1")).raise_rows_to_fit_texts();
    return {sheet.data().cells.at({0, 0}).format.wrap_text, sheet.data().row_height(0)};
}

TEST_F(RangeTest, TextsRepeatedAtOtherSizesAndWidthsAreMeasuredForEachCell) {
    const char* phrase = "Merry Christmas to you";
    const char* lines = "Merry Christmas\nto you and a happy new year";
    const RepeatedText layouts[] = {
        {"25", 11, phrase}, {"25", 22, phrase}, {"43", 22, phrase}, {"10", 22, phrase}, {"25", 11, phrase},
        {"10", 11, lines},  {"43", 11, lines},  {"43", 22, lines},  {"10", 11, lines},
    };
    Workbook& shared = application_->add_workbook();
    std::set<std::pair<bool, double>> outcomes;
    for (const RepeatedText& layout : layouts) {
        const auto alone = wrapped_and_height(application_->add_workbook(), layout);
        EXPECT_EQ(wrapped_and_height(shared, layout), alone)
            << layout.text << " at " << layout.points << " points in " << layout.column_width << " characters";
        outcomes.insert(alone);
    }
    EXPECT_GE(outcomes.size(), 5u) << "the layouts must wrap and raise the rows differently";
}

TEST_F(RangeTest, BordersTakeLineStyleAndWeight) {
    range("A3:B4").borders(xl_edge_left).set_line_style(xl_continuous);
    EXPECT_EQ(cell(2, 0).format.left, (BorderLine{xl_continuous, xl_thin}));
    range("A3:B4").borders(xl_edge_left).set_weight(xl_hairline);
    EXPECT_EQ(cell(3, 0).format.left, (BorderLine{xl_continuous, xl_hairline}));
    // A weight alone draws a continuous line.
    range("A3:B4").borders(xl_edge_top).set_weight(xl_medium);
    EXPECT_EQ(cell(2, 1).format.top, (BorderLine{xl_continuous, xl_medium}));
    range("A3:B4").borders(xl_edge_top).set_line_style(xl_line_style_none);
    EXPECT_FALSE(cell(2, 1).format.top.visible());
    EXPECT_EQ(refusal([&] { range("A3").borders(6); }), QStringLiteral("Range(\"A3\").Borders: there is no border 6; borders are 7 to 12"));
    EXPECT_EQ(refusal([&] { range("A3").borders(7).set_line_style(3); }),
              QStringLiteral("Range(\"A3\").Borders(7).LineStyle: unknown line style 3"));
    EXPECT_EQ(refusal([&] { range("A3").borders(12).set_weight(0); }),
              QStringLiteral("Range(\"A3\").Borders(12).Weight: unknown weight 0"));
}

struct SizeCase {
    const char* text;
    bool column;   // column width, else row height
    const char* refusal;   // nullptr: accepted
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << (c.column ? "width " : "height ") << '"' << c.text << '"'; }

class SizeTextTest : public RangeTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeTextTest, IsTakenOrRefusedWithItsReason) {
    const SizeCase& c = GetParam();
    Range rows_and_columns = range("A1:B3");
    auto call = [&] {
        if (c.column) rows_and_columns.set_column_width(QString::fromUtf8(c.text));
        else rows_and_columns.set_row_height(QString::fromUtf8(c.text));
    };
    if (!c.refusal) {
        call();
        const double size = QString::fromUtf8(c.text).toDouble();
        if (c.column)
            EXPECT_EQ(sheet_.data().column_widths, (std::map<int, double>{{0, size}, {1, size}}));
        else
            EXPECT_EQ(sheet_.data().row_heights, (std::map<int, double>{{0, size}, {1, size}, {2, size}}));
        return;
    }
    EXPECT_EQ(refusal(call), QString::fromUtf8(c.refusal));
    EXPECT_TRUE(sheet_.data().column_widths.empty());
    EXPECT_TRUE(sheet_.data().row_heights.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Range, SizeTextTest,
    ::testing::Values(
        SizeCase{"43", true, nullptr}, SizeCase{"0", true, nullptr}, SizeCase{"255", true, nullptr},
        SizeCase{"24.8", false, nullptr}, SizeCase{"409", false, nullptr}, SizeCase{"0", false, nullptr},
        SizeCase{"abc", true, "Range(\"A1:B3\").ColumnWidth: \"abc\" is not a number"},
        SizeCase{"", true, "Range(\"A1:B3\").ColumnWidth: \"\" is not a number"},
        SizeCase{"255.5", true, "Range(\"A1:B3\").ColumnWidth: 255.5 is outside the range 0 to 255 characters"},
        SizeCase{"-1", true, "Range(\"A1:B3\").ColumnWidth: -1 is outside the range 0 to 255 characters"},
        SizeCase{"24,8", false, "Range(\"A1:B3\").RowHeight: \"24,8\" is not a number"},
        SizeCase{"二十", false, "Range(\"A1:B3\").RowHeight: \"二十\" is not a number"},
        SizeCase{"410", false, "Range(\"A1:B3\").RowHeight: 410 is outside the range 0 to 409 points"},
        SizeCase{"-0.5", false, "Range(\"A1:B3\").RowHeight: -0.5 is outside the range 0 to 409 points"}));

}  // namespace
}  // namespace spreadsheet
