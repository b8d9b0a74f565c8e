// Cell texts as a spreadsheet program lays them out: the declared font's face, line spacing,
// lines that do not fit their row, and unwrapped texts running on over empty neighbours.
#include "picture/range_picture.h"

#include "picture/cell_fonts.h"
#include "picture_probe.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace spreadsheet {
namespace {

using testing::ink_band_rows;
using testing::ink_bounds;
using testing::text_cell;

constexpr double pixels_per_point = 96.0 / 72.0;

// A sentence item as the builds lay it out: one row of 70 points, merged over two columns of 43.
SheetData sentence_item(const QString& value, double points) {
    SheetData sheet;
    sheet.column_widths = {{0, 43}, {1, 43}};
    sheet.row_heights[0] = 70;
    sheet.cells[{0, 0}] = text_cell(value, xl_general, points);
    sheet.merges.push_back({0, 0, 0, 1});
    return sheet;
}

double advance_in(const QString& family, double points, const QString& text) {
    QImage screen(1, 1, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780);
    screen.setDotsPerMeterY(3780);
    QFont font(family);
    font.setPointSizeF(points);
    return QFontMetricsF(QFont(font, &screen), &screen).horizontalAdvance(text);
}

TEST(CellFonts, DrawTheDeclaredCalibriThroughCarlitoAndMeasureColumnsByItsDigits) {
    EXPECT_EQ(metric_compatible_face(QStringLiteral("Calibri")), QStringLiteral("Carlito"));
    EXPECT_EQ(metric_compatible_face(QStringLiteral("Arial")), QStringLiteral("Arial"));
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Carlito"))) << "fonts-crosextra-carlito is needed";
    EXPECT_EQ(max_digit_width(), 7);
    EXPECT_EQ(column_pixels(43), 306);

    const QString text = QStringLiteral("Good morning!");
    const double carlito = advance_in(QStringLiteral("Carlito"), 11, text);
    const double noto = advance_in(QStringLiteral("Noto Sans CJK SC"), 11, text);
    ASSERT_GT(noto - carlito, 6) << "the faces must differ for this test to tell them apart";
    SheetData sheet;
    sheet.column_widths[0] = 43;
    sheet.cells[{0, 0}] = text_cell(text);
    const QRect ink = ink_bounds(render_range_picture(sheet, {0, 0, 0, 0}));
    EXPECT_NEAR(ink.width(), carlito, 3.0);
}

struct SpacingCase {
    const char* name;
    const char* line;     // no ascenders or descenders beyond the capitals
    double points;
    double pitch_in_em;   // the face's ascent plus descent
};

void PrintTo(const SpacingCase& c, std::ostream* out) { *out << c.name; }

class LineSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(LineSpacing, IsTheAscentAndDescentOfTheFacesOnTheLine) {
    const auto& c = GetParam();
    const QString line = QString::fromUtf8(c.line);
    SheetData sheet;
    sheet.column_widths[0] = 43;
    sheet.row_heights[0] = 200;
    sheet.cells[{0, 0}] = text_cell(line + u'\n' + line + u'\n' + line, xl_general, c.points);
    const QImage picture = render_range_picture(sheet, {0, 0, 0, 0});
    const auto bands = ink_band_rows(picture, picture.rect());
    ASSERT_EQ(bands.size(), 3u);
    const double pitch = c.pitch_in_em * c.points * pixels_per_point;
    EXPECT_NEAR(bands[1].first - bands[0].first, pitch, 1.0);
    EXPECT_NEAR(bands[2].first - bands[1].first, pitch, 1.0);
    EXPECT_GE(bands[2].second, picture.height() - 3 - 0.4 * c.points * pixels_per_point);   // at the bottom
}

INSTANTIATE_TEST_SUITE_P(
    Faces, LineSpacing,
    ::testing::Values(SpacingCase{"latin_standard", "HELLO", 11, 1.0},
                      SpacingCase{"latin_large", "HELLO", 22, 1.0},
                      SpacingCase{"chinese_standard", "中文", 11, 1.448},
                      SpacingCase{"latin_and_chinese", "HI 中文", 16.5, 1.448}),
    [](const auto& info) { return std::string(info.param.name); });

struct SentenceCase {
    const char* name;
    double points;
};

void PrintTo(const SentenceCase& c, std::ostream* out) { *out << c.name; }

class SentenceItem : public ::testing::TestWithParam<SentenceCase> {};

// The scrambled words, an empty line and the writing line all show, the words whole.
TEST_P(SentenceItem, ShowsAllThreeLinesInItsRow) {
    const double points = GetParam().points;
    const QString item = QStringLiteral("THAT  IS  HIM .\n\n") + QString(26, u'_') + u'.';
    const QImage picture = render_range_picture(sentence_item(item, points), {0, 0, 0, 1});
    // Left of the full stops: the capitals of the words and the underscores of the writing line.
    const auto bands = ink_band_rows(picture, QRect(0, 0, 100, picture.height()));
    ASSERT_EQ(bands.size(), 2u) << "the scrambled words and the writing line";
    const double cap_height = 0.6 * points * pixels_per_point;
    EXPECT_GT(bands[0].first, 0) << "the scrambled words are not cut at the top";
    EXPECT_GE(bands[0].second - bands[0].first + 1, cap_height);
    EXPECT_GT(bands[1].first, bands[0].second + points * pixels_per_point) << "an empty line between";
    EXPECT_GE(bands[1].second, picture.height() - 3 - 0.4 * points * pixels_per_point);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SentenceItem,
                         ::testing::Values(SentenceCase{"standard", 11}, SentenceCase{"medium", 16.5},
                                           SentenceCase{"large", 22}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wrapped text taller than its row stays bottom-aligned: its last lines show, and the lines
// above the cell's top edge are cut, as spreadsheet programs print it.
TEST(TallWrappedText, KeepsItsLastLinesAndCutsTheTopOnes) {
    const QString four_lines = QStringLiteral("AAAA\nBBBB\nCCCC\nDDDD");
    const QImage tall = render_range_picture(sentence_item(four_lines, 22), {0, 0, 0, 1});
    const QImage last_three = render_range_picture(sentence_item(QStringLiteral("BBBB\nCCCC\nDDDD"), 22), {0, 0, 0, 1});
    EXPECT_EQ(tall, last_three);
    EXPECT_EQ(ink_band_rows(tall, tall.rect()).size(), 3u);
}

enum class Neighbour { empty, text, formatted_only, merged };

struct OverflowCase {
    const char* name;
    int column;        // of the long text in A1:C1, three columns of 75 px
    int alignment;
    bool wraps;
    Neighbour neighbours;   // what the other two cells hold
    bool ink_left_of_cell, ink_right_of_cell;
};

void PrintTo(const OverflowCase& c, std::ostream* out) { *out << c.name; }

class TextOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(TextOverflow, RunsOnOverEmptyNeighboursOnly) {
    const auto& c = GetParam();
    SheetData sheet;
    for (int column = 0; column < 3; ++column) sheet.column_widths[column] = 10;
    sheet.row_heights[0] = 30;
    for (int column = 0; column < 3; ++column) {
        if (column == c.column) continue;
        if (c.neighbours == Neighbour::text) sheet.cells[{0, column}] = text_cell(QStringLiteral("."), xl_center);
        if (c.neighbours == Neighbour::formatted_only) sheet.cells[{0, column}].format.font_size = 20;
    }
    if (c.neighbours == Neighbour::merged)
        sheet.merges = {c.column == 0 ? CellRange{0, 1, 0, 2} : CellRange{0, 0, 0, c.column - 1}};
    sheet.cells[{0, c.column}] = text_cell(QStringLiteral("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHH"), c.alignment);
    sheet.cells[{0, c.column}].format.wrap_text = c.wraps;
    const QImage picture = render_range_picture(sheet, {0, 0, 0, 2});
    const int left = 75 * c.column, right = left + 75;
    // Ink beside the cell, away from the centre of a neighbour (where a "." neighbour stands).
    auto ink_between = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            if (x % 75 >= 30 && x % 75 <= 45) continue;
            if (!ink_bounds(picture, QRect(x, 0, 1, picture.height())).isNull()) return true;
        }
        return false;
    };
    EXPECT_EQ(ink_between(0, left), c.ink_left_of_cell);
    EXPECT_EQ(ink_between(right, picture.width()), c.ink_right_of_cell);
    EXPECT_FALSE(ink_bounds(picture, QRect(left + 5, 0, 65, picture.height())).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, TextOverflow,
    ::testing::Values(
        OverflowCase{"left_into_empty_cells", 0, xl_general, false, Neighbour::empty, false, true},
        OverflowCase{"left_into_formatted_empty_cells", 0, xl_left, false, Neighbour::formatted_only, false, true},
        OverflowCase{"left_clipped_by_a_neighbour_with_text", 0, xl_left, false, Neighbour::text, false, false},
        OverflowCase{"left_clipped_by_a_merge", 0, xl_left, false, Neighbour::merged, false, false},
        OverflowCase{"right_into_empty_cells", 2, xl_right, false, Neighbour::empty, true, false},
        OverflowCase{"right_clipped_by_a_neighbour_with_text", 2, xl_right, false, Neighbour::text, false, false},
        OverflowCase{"centred_both_ways", 1, xl_center, false, Neighbour::empty, true, true},
        OverflowCase{"centred_clipped_both_ways", 1, xl_center, false, Neighbour::text, false, false},
        OverflowCase{"wrapped_stays_in_its_cell", 0, xl_left, true, Neighbour::empty, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spreadsheet
