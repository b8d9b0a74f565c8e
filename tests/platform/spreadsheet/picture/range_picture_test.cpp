#include "picture/range_picture.h"

#include "model/engine_error.h"
#include "picture/cell_fonts.h"
#include "picture_probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace spreadsheet {
namespace {

using testing::ink_bands;
using testing::ink_bounds;
using testing::ink_count_across;
using testing::ink_count_down;
using testing::text_cell;

constexpr BorderLine thin{xl_continuous, xl_thin};

// Columns of 75 px (10 characters) and rows of `row_points` points.
SheetData sheet_of(int columns, int rows, double row_points = 30) {
    SheetData sheet;
    for (int column = 0; column < columns; ++column) sheet.column_widths[column] = 10;
    for (int row = 0; row < rows; ++row) sheet.row_heights[row] = row_points;
    return sheet;
}

TEST(RangePicture, HasTheSizeOfItsColumnsAndRows) {
    struct Case {
        std::map<int, double> widths, heights;
        CellRange range;
        QSize size;
    };
    std::map<int, double> item_rows;
    for (int row = 0; row < 167; ++row) item_rows[row] = 24.8;
    const Case cases[] = {
        {{{0, 43}, {1, 43}}, item_rows, {0, 0, 166, 1}, QSize(612, 167 * 33)},
        {{}, {}, {0, 0, 1, 2}, QSize(3 * 64, 2 * 19)},
        {{{1, 0}}, {{1, 70}}, {0, 0, 1, 2}, QSize(128, 19 + 93)},
        {{{3, 20}}, {{5, 15}}, {5, 3, 5, 3}, QSize(145, 20)},
    };
    for (const auto& c : cases) {
        SheetData sheet;
        sheet.column_widths = c.widths;
        sheet.row_heights = c.heights;
        sheet.cells[{c.range.first_row, c.range.first_column}].value = QStringLiteral("x");
        const QImage picture = render_range_picture(sheet, c.range);
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_FALSE(picture.hasAlphaChannel());
    }
}

TEST(RangePicture, IsWhiteWithoutGridLines) {
    SheetData sheet = sheet_of(3, 4);
    sheet.cells[{1, 1}].format.font_size = 22;   // formatted, but no text and no border
    const QImage picture = render_range_picture(sheet, {0, 0, 3, 2});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

struct AlignmentCase {
    const char* name;
    int alignment;
    int expected_left_min, expected_left_max;     // where the ink may start
    int expected_right_min, expected_right_max;   // and end, in a 306-pixel cell
};

void PrintTo(const AlignmentCase& c, std::ostream* out) { *out << c.name; }

class TextAlignment : public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextAlignment, PlacesTheTextAcrossTheCellAndAtItsBottom) {
    const auto& c = GetParam();
    SheetData sheet;
    sheet.column_widths[0] = 43;   // 306 px
    sheet.row_heights[0] = 70;     // 93 px
    sheet.cells[{0, 0}] = text_cell(QStringLiteral("Hello"), c.alignment);
    const QImage picture = render_range_picture(sheet, {0, 0, 0, 0});
    const QRect ink = ink_bounds(picture);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), c.expected_left_min);
    EXPECT_LE(ink.left(), c.expected_left_max);
    EXPECT_GE(ink.right(), c.expected_right_min);
    EXPECT_LE(ink.right(), c.expected_right_max);
    EXPECT_GE(ink.bottom(), 93 - 10);   // bottom-aligned: just above the cell's bottom
    EXPECT_LE(ink.bottom(), 93 - 2);
    EXPECT_GT(ink.top(), 93 / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, TextAlignment,
    ::testing::Values(AlignmentCase{"general", xl_general, 1, 5, 20, 60},
                      AlignmentCase{"left", xl_left, 1, 5, 20, 60},
                      AlignmentCase{"right", xl_right, 240, 290, 298, 304}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangePicture, CentresACentredTextInItsCell) {
    SheetData sheet;
    sheet.column_widths[0] = 43;
    sheet.cells[{0, 0}] = text_cell(QStringLiteral("Unit 1-8 单词"), xl_center, 12);
    const QImage picture = render_range_picture(sheet, {0, 0, 0, 0});
    const QRect ink = ink_bounds(picture);
    ASSERT_FALSE(ink.isNull());
    EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 306 / 2.0, 2.5);
    EXPECT_GT(ink.left(), 60);
}

TEST(RangePicture, DrawsTextsAtTheirFontSize) {
    auto ink_height = [](double points) {
        SheetData sheet = sheet_of(1, 1, 100);
        sheet.column_widths[0] = 43;
        sheet.cells[{0, 0}] = text_cell(QStringLiteral("Hg"), xl_general, points);
        return ink_bounds(render_range_picture(sheet, {0, 0, 0, 0})).height();
    };
    const double small = ink_height(11), large = ink_height(22);
    ASSERT_GT(small, 8);
    EXPECT_NEAR(large / small, 2.0, 0.25);
}

TEST(RangePicture, DrawsChineseGlyphsFromACjkFont) {
    EXPECT_EQ(cell_font_families(), (QStringList{QStringLiteral("Carlito"), QStringLiteral("Noto Sans CJK SC")}));
    auto picture_of = [](const QString& text) {
        SheetData sheet = sheet_of(1, 1);
        sheet.cells[{0, 0}] = text_cell(text, xl_general, 16.5);
        return render_range_picture(sheet, {0, 0, 0, 0});
    };
    const QImage zhong = picture_of(QStringLiteral("中")), wen = picture_of(QStringLiteral("文"));
    EXPECT_FALSE(ink_bounds(zhong).isNull());
    EXPECT_NE(zhong, wen);   // two glyphs, not two missing-glyph boxes
}

struct EdgeProbe {
    const char* name;
    BorderLine CellFormat::*edge;
    int weight;
    int thickness;
};

void PrintTo(const EdgeProbe& c, std::ostream* out) { *out << c.name; }

class CellBorder : public ::testing::TestWithParam<EdgeProbe> {};

// B2 of A1:C3 spans x 75..149 and y 40..79; its grid lines are at x 74 and 149, y 39 and 79.
TEST_P(CellBorder, IsDrawnOnItsEdgeOnlyWithItsThickness) {
    const auto& c = GetParam();
    SheetData sheet = sheet_of(3, 3);
    sheet.cells[{1, 1}].format.*c.edge = {xl_continuous, c.weight};
    const QImage picture = render_range_picture(sheet, {0, 0, 2, 2});
    const int across_left = ink_count_across(picture, 60, 65, 85);
    const int across_right = ink_count_across(picture, 60, 140, 160);
    const int down_top = ink_count_down(picture, 112, 30, 50);
    const int down_bottom = ink_count_down(picture, 112, 70, 90);
    const std::string edge = c.name;
    EXPECT_EQ(across_left, edge.starts_with("left") ? c.thickness : 0);
    EXPECT_EQ(across_right, edge.starts_with("right") ? c.thickness : 0);
    EXPECT_EQ(down_top, edge.starts_with("top") ? c.thickness : 0);
    EXPECT_EQ(down_bottom, edge.starts_with("bottom") ? c.thickness : 0);
    // Nothing else on the picture: the ink is one line as long as the cell's edge.
    const QRect ink = ink_bounds(picture);
    const bool vertical = edge.starts_with("left") || edge.starts_with("right");
    EXPECT_EQ(vertical ? ink.width() : ink.height(), c.thickness);
    EXPECT_EQ(vertical ? ink.height() : ink.width(), vertical ? 41 : 76);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CellBorder,
    ::testing::Values(EdgeProbe{"left_hairline", &CellFormat::left, xl_hairline, 1},
                      EdgeProbe{"left_thin", &CellFormat::left, xl_thin, 1},
                      EdgeProbe{"right_medium", &CellFormat::right, xl_medium, 2},
                      EdgeProbe{"top_thick", &CellFormat::top, xl_thick, 3},
                      EdgeProbe{"bottom_thin", &CellFormat::bottom, xl_thin, 1},
                      EdgeProbe{"bottom_medium", &CellFormat::bottom, xl_medium, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangePicture, DrawsAHairlineGridOverAnItemRectangle) {
    SheetData sheet = sheet_of(2, 4);
    for (int row = 1; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            sheet.cells[{row, column}].format = {std::nullopt, xl_general, false, thin, thin, thin, thin};
    const QImage picture = render_range_picture(sheet, {0, 0, 3, 1});
    // Vertical lines at x 0, 74 and 149 through rows 2 to 4 only; horizontal ones at y 39, 79, 119, 159.
    for (int x : {0, 74, 149}) {
        EXPECT_EQ(ink_count_down(picture, x, 45, 155), 111) << x;
        EXPECT_EQ(ink_count_down(picture, x, 0, 37), 0) << x;
    }
    for (int y : {39, 79, 119, 159}) EXPECT_EQ(ink_count_across(picture, y, 0, 149), 150) << y;
    EXPECT_EQ(ink_count_across(picture, 20, 0, 149), 0);   // the first row has no border
    EXPECT_EQ(ink_count_across(picture, 100, 1, 73), 0);
}

TEST(RangePicture, DrawsAMergeAsOneCell) {
    SheetData sheet = sheet_of(2, 1, 60);   // 150 x 80
    for (int column = 0; column < 2; ++column)
        sheet.cells[{0, column}].format = {std::nullopt, xl_center, false, thin, thin, thin, thin};
    sheet.cells[{0, 0}].value = QStringLiteral("Title");
    sheet.cells[{0, 1}].value = QStringLiteral("hidden by the merge");
    SheetData unmerged = sheet;
    sheet.merges.push_back({0, 0, 0, 1});

    const QImage merged_picture = render_range_picture(sheet, {0, 0, 0, 1});
    EXPECT_EQ(ink_count_down(merged_picture, 74, 2, 40), 0);   // no line between A1 and B1
    EXPECT_EQ(ink_count_down(merged_picture, 0, 2, 40), 39);
    EXPECT_EQ(ink_count_down(merged_picture, 149, 2, 40), 39);
    const QRect title = ink_bounds(merged_picture, QRect(2, 2, 146, 76));
    EXPECT_NEAR((title.left() + title.right()) / 2.0, 75, 2.5);   // centred across both columns

    const QImage unmerged_picture = render_range_picture(unmerged, {0, 0, 0, 1});
    EXPECT_EQ(ink_count_down(unmerged_picture, 74, 2, 40), 39);
    const QRect left_title = ink_bounds(unmerged_picture, QRect(2, 2, 70, 76));
    EXPECT_NEAR((left_title.left() + left_title.right()) / 2.0, 37, 2.5);
}


TEST(RangePicture, LeavesOutTheTextOfAMergeThatStartsOutsideTheRange) {
    SheetData sheet = sheet_of(3, 1);
    sheet.cells[{0, 0}] = text_cell(QStringLiteral("Title"), xl_center);
    sheet.merges.push_back({0, 0, 0, 2});
    EXPECT_TRUE(ink_bounds(render_range_picture(sheet, {0, 1, 0, 2})).isNull());
}

TEST(RangePicture, ShowsOnlyTheCellsOfTheRange) {
    SheetData sheet = sheet_of(3, 3);
    sheet.cells[{0, 0}] = text_cell(QStringLiteral("outside"));
    sheet.cells[{0, 0}].format.bottom = thin;
    sheet.cells[{1, 1}] = text_cell(QStringLiteral("inside"));
    const QImage picture = render_range_picture(sheet, {1, 1, 2, 2});
    EXPECT_EQ(picture.size(), QSize(150, 80));
    const QRect ink = ink_bounds(picture);
    EXPECT_TRUE(QRect(0, 0, 75, 40).contains(ink)) << ink.x() << "," << ink.y();
}

struct WrapCase {
    const char* name;
    const char* value;   // capitals and Chinese: no i-dots that would count as lines of their own
    bool wrap_text;
    int min_lines, max_lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class WrappedText : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrappedText, ShowsItsLinesFromTheBottomOfTheCell) {
    const auto& c = GetParam();
    SheetData sheet = sheet_of(1, 1, 150);   // 75 x 200
    sheet.cells[{0, 0}] = text_cell(QString::fromUtf8(c.value));
    sheet.cells[{0, 0}].format.wrap_text = c.wrap_text;
    const QImage picture = render_range_picture(sheet, {0, 0, 0, 0});
    const int lines = ink_bands(picture, picture.rect());
    EXPECT_GE(lines, c.min_lines);
    EXPECT_LE(lines, c.max_lines);
    const QRect ink = ink_bounds(picture);
    EXPECT_GE(ink.bottom(), 200 - 10);
    EXPECT_GT(ink.top(), 200 - 30 * lines);   // lines stacked upwards from the bottom
    // A wrapped text fits its cell; a long unwrapped line runs into the cell's edge.
    if (c.max_lines > 1)
        EXPECT_LE(ink.right(), 72);
    else
        EXPECT_GE(ink.right(), 72);
}

INSTANTIATE_TEST_SUITE_P(
    Wrapping, WrappedText,
    ::testing::Values(WrapCase{"line_break", "NOW\nWE", false, 2, 2},
                      WrapCase{"two_line_breaks", "NOW\nWE\nMEET", false, 3, 3},
                      WrapCase{"sentence_in_pieces", "IS\nWHAT\nTHIS\nTHAT", false, 4, 4},
                      WrapCase{"long_words_wrapped", "ALL THE BEST TEAMS WIN", true, 2, 5},
                      WrapCase{"one_line_unwrapped", "ALL THE BEST TEAMS WIN", false, 1, 1},
                      WrapCase{"chinese_wrapped", "这是一个很长的中文句子", true, 2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangePicture, RefusesRangesOutsideTheSheetAndRangesWithoutSize) {
    SheetData sheet = sheet_of(2, 2);
    sheet.column_widths[5] = 0;
    const CellRange refused[] = {{-1, 0, 0, 0}, {0, -1, 0, 0}, {2, 0, 1, 0}, {0, 2, 0, 1},
                                 {0, 0, max_rows, 0}, {0, 0, 0, max_columns}, {0, 5, 3, 5}};
    for (const auto& range : refused) {
        try {
            render_range_picture(sheet, range);
            ADD_FAILURE() << "no error for " << range.first_row << "," << range.first_column << ":"
                          << range.last_row << "," << range.last_column;
        } catch (const EngineError& error) {
            EXPECT_EQ(error.operation(), QStringLiteral("CopyPicture"));
            EXPECT_FALSE(error.reason().isEmpty());
        }
    }
}

}  // namespace
}  // namespace spreadsheet
