#include "model/a1_notation.h"
#include "model/sheet_editing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace spreadsheet {
namespace {

const QString op = QStringLiteral("Test");
const BorderLine hair{xl_continuous, xl_hairline};

CellRange range(const char* a1) { return *parse_range_reference(std::string_view(a1)); }
CellAddress cell(const char* a1) { return *parse_cell_reference(std::string_view(a1)); }

void set_hair(BorderLine& line) { line = hair; }

// Every visible edge of the sheet as "B2.left" and so on.
std::set<std::string> visible_edges(const SheetData& sheet) {
    std::set<std::string> edges;
    for (const auto& [address, c] : sheet.cells) {
        const std::string name = cell_reference(address).toStdString();
        if (c.format.left.visible()) edges.insert(name + ".left");
        if (c.format.top.visible()) edges.insert(name + ".top");
        if (c.format.bottom.visible()) edges.insert(name + ".bottom");
        if (c.format.right.visible()) edges.insert(name + ".right");
    }
    return edges;
}

// A 4×4 block A1:D4 of values around the 2×2 range B2:C3 the borders are set on.
SheetData filled_block() {
    SheetData sheet;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) sheet.cells[{row, column}].value = QStringLiteral("x");
    return sheet;
}

struct BorderCase {
    int index;
    std::set<std::string> edges;
};

void PrintTo(const BorderCase& c, std::ostream* out) { *out << "Borders(" << c.index << ")"; }

class BorderIndexTest : public testing::TestWithParam<BorderCase> {};

TEST_P(BorderIndexTest, SetsTheEdgesOfTheIndexAndTheirNeighbours) {
    SheetData sheet = filled_block();
    change_border(sheet, range("B2:C3"), GetParam().index, set_hair, op);
    EXPECT_EQ(visible_edges(sheet), GetParam().edges);
    EXPECT_EQ(sheet.cells.size(), 16u);   // no cell created outside the block
}

INSTANTIATE_TEST_SUITE_P(
    Borders, BorderIndexTest,
    testing::Values(
        BorderCase{xl_edge_left, {"B2.left", "B3.left", "A2.right", "A3.right"}},
        BorderCase{xl_edge_top, {"B2.top", "C2.top", "B1.bottom", "C1.bottom"}},
        BorderCase{xl_edge_bottom, {"B3.bottom", "C3.bottom", "B4.top", "C4.top"}},
        BorderCase{xl_edge_right, {"C2.right", "C3.right", "D2.left", "D3.left"}},
        BorderCase{xl_inside_vertical, {"B2.right", "B3.right", "C2.left", "C3.left"}},
        BorderCase{xl_inside_horizontal, {"B2.bottom", "C2.bottom", "B3.top", "C3.top"}}));

TEST(Borders, AllSixGiveEveryCellOfTheRangeFourLines) {
    SheetData sheet;
    for (int index = xl_edge_left; index <= xl_inside_horizontal; ++index)
        change_border(sheet, range("A3:B6"), index, set_hair, op);
    ASSERT_EQ(sheet.cells.size(), 8u);
    for (const auto& [address, c] : sheet.cells) {
        EXPECT_TRUE(range("A3:B6").contains(address));
        for (const BorderLine& line : {c.format.left, c.format.top, c.format.bottom, c.format.right})
            EXPECT_EQ(line, hair) << cell_reference(address).toStdString();
    }
}

TEST(Borders, EdgesCreateNoNeighbourAndInsideLinesNeedTwoCells) {
    SheetData sheet;
    change_border(sheet, range("B2"), xl_edge_left, set_hair, op);
    change_border(sheet, range("B2"), xl_inside_vertical, set_hair, op);
    change_border(sheet, range("B2"), xl_inside_horizontal, set_hair, op);
    EXPECT_EQ(visible_edges(sheet), (std::set<std::string>{"B2.left"}));
}

TEST(Borders, RemovingALineClearsTheNeighboursFacingEdge) {
    SheetData sheet = filled_block();
    change_border(sheet, range("B2:C3"), xl_edge_left, set_hair, op);
    change_border(sheet, range("B2:C3"), xl_edge_left, [](BorderLine& line) { line = {}; }, op);
    EXPECT_TRUE(visible_edges(sheet).empty());
}

TEST(Borders, RefusesIndexesOutsideSevenToTwelve) {
    SheetData sheet;
    for (int index : {0, 5, 6, 13})
        EXPECT_THROW(change_border(sheet, range("A1"), index, set_hair, op), EngineError) << index;
}

TEST(FormatCells, TouchesEveryCellOfTheRangeOnce) {
    SheetData sheet;
    sheet.cells[cell("B3")].value = QStringLiteral("kept");
    int calls = 0;
    format_cells(sheet, range("A3:B6"), op, [&](CellAddress, CellFormat& format) {
        format.font_size = 22;
        ++calls;
    });
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(sheet.cells.size(), 8u);
    EXPECT_EQ(sheet.cells.at(cell("B3")).value, QStringLiteral("kept"));
    for (const auto& [address, c] : sheet.cells) EXPECT_EQ(c.format.effective_font_size(), 22);
}

TEST(FormatCells, RefusesARangeLargerThanAWholeColumn) {
    SheetData sheet;
    EXPECT_THROW(format_cells(sheet, range("A1:B1048576"), op, [](CellAddress, CellFormat&) {}), EngineError);
    EXPECT_TRUE(sheet.cells.empty());
}

struct MergeCase {
    const char* range;
    bool accepted;
    std::vector<const char*> merges_after;
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.range; }

class MergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, AcceptsOrRefusesAgainstTheExistingMergeA2B3) {
    SheetData sheet;
    merge_cells(sheet, range("A2:B3"), op);
    const MergeCase& c = GetParam();
    if (c.accepted) {
        merge_cells(sheet, range(c.range), op);
    } else {
        try {
            merge_cells(sheet, range(c.range), op);
            ADD_FAILURE() << "merged " << c.range;
        } catch (const EngineError& error) {
            EXPECT_EQ(error.reason(), QStringLiteral("the range overlaps the merged cell A2:B3 partly"));
        }
    }
    std::vector<CellRange> expected;
    for (const char* merge : c.merges_after) expected.push_back(range(merge));
    EXPECT_EQ(sheet.merges, expected) << c.range;
}

INSTANTIATE_TEST_SUITE_P(
    Merges, MergeTest,
    testing::Values(MergeCase{"C1:D4", true, {"A2:B3", "C1:D4"}},
                    MergeCase{"A1:B1", true, {"A2:B3", "A1:B1"}},
                    MergeCase{"A2:B3", true, {"A2:B3"}},          // already merged
                    MergeCase{"A2:A3", true, {"A2:B3"}},          // inside the merge
                    MergeCase{"A1:C4", true, {"A1:C4"}},          // absorbs it
                    MergeCase{"C5", true, {"A2:B3"}},             // a single cell stays unmerged
                    MergeCase{"B3:C4", false, {"A2:B3"}},
                    MergeCase{"A1:A2", false, {"A2:B3"}},
                    MergeCase{"B1:B2", false, {"A2:B3"}},
                    MergeCase{"A3:C3", false, {"A2:B3"}}));

TEST(Merges, KeepTheTopLeftValueAndEveryFormat) {
    SheetData sheet;
    sheet.cells[cell("A1")].value = QStringLiteral("title");
    sheet.cells[cell("B1")].value = QStringLiteral("gone");
    sheet.cells[cell("B2")].value = QStringLiteral("gone too");
    sheet.cells[cell("B2")].format.font_size = 16.5;
    sheet.cells[cell("C1")].value = QStringLiteral("outside");
    merge_cells(sheet, range("A1:B2"), op);
    EXPECT_EQ(sheet.cells.at(cell("A1")).value, QStringLiteral("title"));
    EXPECT_FALSE(sheet.cells.contains(cell("B1")));   // held nothing but its value
    EXPECT_EQ(sheet.cells.at(cell("B2")).value, QString());
    EXPECT_EQ(sheet.cells.at(cell("B2")).format.font_size, 16.5);
    EXPECT_EQ(sheet.cells.at(cell("C1")).value, QStringLiteral("outside"));
}

TEST(Values, ARangeOverAMergeFillsOnlyItsTopLeftCell) {
    SheetData sheet;
    merge_cells(sheet, range("A1:B1"), op);
    set_cell_values(sheet, range("A1:B2"), QStringLiteral("v"), op);
    EXPECT_EQ(sheet.cells.at(cell("A1")).value, QStringLiteral("v"));
    EXPECT_FALSE(sheet.cells.contains(cell("B1")));
    EXPECT_EQ(sheet.cells.at(cell("A2")).value, QStringLiteral("v"));
    EXPECT_EQ(sheet.cells.at(cell("B2")).value, QStringLiteral("v"));
}

TEST(Values, RefuseACellHiddenInAMerge) {
    SheetData sheet;
    merge_cells(sheet, range("A1:B1"), op);
    EXPECT_THROW(set_cell_values(sheet, range("B1"), QStringLiteral("v"), op), EngineError);
    EXPECT_THROW(write_down_column(sheet, cell("B1"), {QStringLiteral("v")}, op), EngineError);
    EXPECT_TRUE(sheet.cells.empty());
}

TEST(Values, AnEmptyTextLeavesNoCellBehind) {
    SheetData sheet;
    set_cell_values(sheet, range("A1:A3"), QString(), op);
    EXPECT_TRUE(sheet.cells.empty());
    sheet.cells[cell("A1")].value = QStringLiteral("x");
    set_cell_values(sheet, range("A1"), QString(), op);
    EXPECT_TRUE(sheet.cells.empty());
}

TEST(Values, RefuseTextsLongerThanACellHolds) {
    SheetData sheet;
    const QString longest(max_cell_text_length, u'x');
    set_cell_values(sheet, range("A1"), longest, op);
    EXPECT_EQ(sheet.cells.at(cell("A1")).value.size(), max_cell_text_length);
    EXPECT_THROW(set_cell_values(sheet, range("A2"), longest + u'x', op), EngineError);
    EXPECT_THROW(write_down_column(sheet, cell("A3"), {longest + u'x'}, op), EngineError);
    EXPECT_EQ(sheet.cells.size(), 1u);
}

TEST(WriteDownColumn, WritesOneTextPerRowFromTheStart) {
    SheetData sheet;
    write_down_column(sheet, cell("B3"), {QStringLiteral("a"), QStringLiteral("b\nc"), QStringLiteral("中文")}, op);
    ASSERT_EQ(sheet.cells.size(), 3u);
    EXPECT_EQ(sheet.cells.at(cell("B3")).value, QStringLiteral("a"));
    EXPECT_EQ(sheet.cells.at(cell("B4")).value, QStringLiteral("b\nc"));
    EXPECT_EQ(sheet.cells.at(cell("B5")).value, QStringLiteral("中文"));
    EXPECT_EQ(sheet.used_range(), range("B3:B5"));
}

TEST(WriteDownColumn, WritesIntoTheTopLeftCellsOfRowMerges) {
    SheetData sheet;
    merge_cells(sheet, range("A3:B3"), op);
    merge_cells(sheet, range("A4:B4"), op);
    write_down_column(sheet, cell("A3"), {QStringLiteral("one"), QStringLiteral("two")}, op);
    EXPECT_EQ(sheet.cells.at(cell("A4")).value, QStringLiteral("two"));
}

TEST(WriteDownColumn, RefusesToRunPastTheLastRow) {
    SheetData sheet;
    EXPECT_THROW(write_down_column(sheet, cell("A1048576"), {QStringLiteral("a"), QStringLiteral("b")}, op),
                 EngineError);
    write_down_column(sheet, cell("A1048576"), {QStringLiteral("a")}, op);
    EXPECT_EQ(sheet.cells.size(), 1u);
}

}  // namespace
}  // namespace spreadsheet
