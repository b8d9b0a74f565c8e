#include "picture/border_edges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>

namespace spreadsheet {
namespace {

constexpr BorderLine hairline{xl_continuous, xl_hairline};
constexpr BorderLine thin{xl_continuous, xl_thin};
constexpr BorderLine medium{xl_continuous, xl_medium};
constexpr BorderLine thick{xl_continuous, xl_thick};

// Three columns of 12 px and three rows of 20 px (widths 1, heights 15 points).
SheetData grid_sheet() {
    SheetData sheet;
    for (int column = 0; column < 3; ++column) sheet.column_widths[column] = 1;
    for (int row = 0; row < 3; ++row) sheet.row_heights[row] = 15;
    return sheet;
}

std::vector<BorderSegment> segments_of(const SheetData& sheet, const CellRange& range) {
    return border_segments(sheet, RangeGeometry(sheet, range), sheet.merges);
}

std::vector<QRect> rects(const std::vector<BorderSegment>& segments) {
    std::vector<QRect> all;
    for (const auto& segment : segments) all.push_back(segment.rect);
    std::sort(all.begin(), all.end(), [](QRect a, QRect b) {
        return std::tuple(a.y(), a.x(), a.width()) < std::tuple(b.y(), b.x(), b.width());
    });
    return all;
}

struct EdgeCase {
    const char* name;
    BorderLine CellFormat::*edge;
    BorderLine line;
    QRect expected;   // B2 in A1:C3; B2 spans x 12..23, y 20..39
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

class MiddleCellEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(MiddleCellEdge, LiesOnTheGridLineWithItsThickness) {
    const auto& c = GetParam();
    SheetData sheet = grid_sheet();
    sheet.cells[{1, 1}].format.*c.edge = c.line;
    const auto segments = segments_of(sheet, {0, 0, 2, 2});
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].rect, c.expected);
    EXPECT_EQ(segments[0].line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, MiddleCellEdge,
    ::testing::Values(EdgeCase{"left_thin", &CellFormat::left, thin, QRect(11, 19, 1, 21)},
                      EdgeCase{"left_hairline", &CellFormat::left, hairline, QRect(11, 19, 1, 21)},
                      EdgeCase{"left_medium", &CellFormat::left, medium, QRect(11, 19, 2, 21)},
                      EdgeCase{"left_thick", &CellFormat::left, thick, QRect(10, 19, 3, 21)},
                      EdgeCase{"right_thin", &CellFormat::right, thin, QRect(23, 19, 1, 21)},
                      EdgeCase{"top_thin", &CellFormat::top, thin, QRect(11, 19, 13, 1)},
                      EdgeCase{"bottom_thin", &CellFormat::bottom, thin, QRect(11, 39, 13, 1)},
                      EdgeCase{"bottom_thick", &CellFormat::bottom, thick, QRect(11, 38, 13, 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BorderSegments, StayInsideTheRangeAtItsOuterEdges) {
    SheetData sheet = grid_sheet();
    sheet.cells[{0, 0}].format = {std::nullopt, xl_general, false, thick, thick, thick, thick};
    const auto found = rects(segments_of(sheet, {0, 0, 0, 0}));
    const std::vector<QRect> expected{QRect(0, 0, 3, 20), QRect(0, 0, 12, 3), QRect(9, 0, 3, 20),
                                      QRect(0, 17, 12, 3)};
    EXPECT_EQ(found, expected);
}

TEST(BorderSegments, DrawASharedEdgeOnceWithTheHeavierLine) {
    SheetData sheet = grid_sheet();
    sheet.cells[{0, 0}].format.right = thin;
    sheet.cells[{0, 1}].format.left = thick;
    sheet.cells[{1, 0}].format.bottom = medium;
    sheet.cells[{2, 0}].format.top = hairline;
    const auto segments = segments_of(sheet, {0, 0, 2, 2});
    ASSERT_EQ(segments.size(), 2u);
    const auto vertical = std::find_if(segments.begin(), segments.end(),
                                       [](const auto& s) { return s.rect.height() > s.rect.width(); });
    ASSERT_NE(vertical, segments.end());
    EXPECT_EQ(vertical->line, thick);
    const auto horizontal = segments.begin() == vertical ? segments.end() - 1 : segments.begin();
    EXPECT_EQ(horizontal->line, medium);
    EXPECT_EQ(horizontal->rect, QRect(0, 39, 12, 2));
}

TEST(BorderSegments, LeaveOutEdgesInsideAMergeAndKeepItsOutline) {
    SheetData sheet = grid_sheet();
    for (int column = 0; column < 2; ++column)
        sheet.cells[{0, column}].format = {std::nullopt, xl_center, false, thin, thin, thin, thin};
    sheet.merges.push_back({0, 0, 0, 1});
    const auto found = rects(segments_of(sheet, {0, 0, 2, 2}));
    const std::vector<QRect> expected{QRect(0, 0, 1, 20), QRect(0, 0, 12, 1), QRect(11, 0, 13, 1),
                                      QRect(23, 0, 1, 20), QRect(0, 19, 12, 1), QRect(11, 19, 13, 1)};
    EXPECT_EQ(found, expected);
}

TEST(BorderSegments, IgnoreCellsOutsideTheRangeAndEdgesWithoutALine) {
    SheetData sheet = grid_sheet();
    sheet.cells[{0, 0}].format.bottom = thick;                      // outside B2:C3
    sheet.cells[{1, 1}].format.left = {xl_line_style_none, xl_thick};
    sheet.cells[{2, 2}].value = QStringLiteral("no borders");
    EXPECT_TRUE(segments_of(sheet, {1, 1, 2, 2}).empty());
}

TEST(BorderSegments, SkipTheEdgesOfHiddenCells) {
    SheetData sheet = grid_sheet();
    sheet.row_heights[1] = 0;
    sheet.column_widths[2] = 0;
    const BorderLine all = thin;
    for (CellAddress hidden : {CellAddress{1, 0}, CellAddress{0, 2}})
        sheet.cells[hidden].format = {std::nullopt, xl_general, false, all, all, all, all};
    sheet.cells[{2, 1}].format.left = thin;   // still shown
    EXPECT_EQ(rects(segments_of(sheet, {0, 0, 2, 2})), (std::vector<QRect>{QRect(11, 19, 1, 21)}));
}

}  // namespace
}  // namespace spreadsheet
