#include "model/a1_notation.h"
#include "model/workbook_path.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

struct RangeCase {
    const char* text;
    std::optional<CellRange> expected;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class RangeReferenceTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeReferenceTest, ParsesAsExpected) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(parse_range_reference(QString::fromUtf8(c.text)), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    A1Notation, RangeReferenceTest,
    testing::Values(
        RangeCase{"A1", CellRange{0, 0, 0, 0}},
        RangeCase{"B3", CellRange{2, 1, 2, 1}},
        RangeCase{"b3", CellRange{2, 1, 2, 1}},
        RangeCase{"$B$3", CellRange{2, 1, 2, 1}},
        RangeCase{"B$3", CellRange{2, 1, 2, 1}},
        RangeCase{"A1:B1", CellRange{0, 0, 0, 1}},
        RangeCase{"A3:B167", CellRange{2, 0, 166, 1}},
        RangeCase{"B6:A3", CellRange{2, 0, 5, 1}},       // corners in any order
        RangeCase{"A6:B3", CellRange{2, 0, 5, 1}},
        RangeCase{"Z1", CellRange{0, 25, 0, 25}},
        RangeCase{"AA10", CellRange{9, 26, 9, 26}},
        RangeCase{"AZ1", CellRange{0, 51, 0, 51}},
        RangeCase{"XFD1048576", CellRange{max_rows - 1, max_columns - 1, max_rows - 1, max_columns - 1}},
        RangeCase{"", std::nullopt},
        RangeCase{"A", std::nullopt},
        RangeCase{"1", std::nullopt},
        RangeCase{"A0", std::nullopt},
        RangeCase{"A01", std::nullopt},
        RangeCase{"XFE1", std::nullopt},                  // one column past the last
        RangeCase{"A1048577", std::nullopt},              // one row past the last
        RangeCase{"A99999999999", std::nullopt},
        RangeCase{"A1:", std::nullopt},
        RangeCase{":B1", std::nullopt},
        RangeCase{"A1:B2:C3", std::nullopt},
        RangeCase{"A1 ", std::nullopt},
        RangeCase{" A1", std::nullopt},
        RangeCase{"1A", std::nullopt},
        RangeCase{"A-1", std::nullopt},
        RangeCase{"$$A1", std::nullopt},
        RangeCase{"A:B", std::nullopt},
        RangeCase{"Ａ1", std::nullopt}));                 // a full-width letter

struct ColumnCase {
    int column;
    const char* letters;
};

void PrintTo(const ColumnCase& c, std::ostream* out) { *out << c.letters; }

class ColumnLettersTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnLettersTest, WritesAndReadsBack) {
    const ColumnCase& c = GetParam();
    EXPECT_EQ(column_letters(c.column), QLatin1String(c.letters));
    const auto parsed = parse_cell_reference(QLatin1String(c.letters) + QLatin1String("1"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->column, c.column);
}

INSTANTIATE_TEST_SUITE_P(A1Notation, ColumnLettersTest,
                         testing::Values(ColumnCase{0, "A"}, ColumnCase{1, "B"}, ColumnCase{25, "Z"},
                                         ColumnCase{26, "AA"}, ColumnCase{51, "AZ"}, ColumnCase{52, "BA"},
                                         ColumnCase{701, "ZZ"}, ColumnCase{702, "AAA"},
                                         ColumnCase{max_columns - 1, "XFD"}));

TEST(A1Notation, WritesRangesAndSingleCells) {
    EXPECT_EQ(range_reference({2, 0, 5, 1}), QLatin1String("A3:B6"));
    EXPECT_EQ(range_reference({2, 1, 2, 1}), QLatin1String("B3"));
    EXPECT_EQ(cell_reference({1047575, 16383}), QLatin1String("XFD1047576"));
}

TEST(WorkbookPath, AppendsTheExtensionUnlessPresent) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/t/英语题/人教版（PEP）_四年级（上册）_Unit 1 单词12题", "/home/t/英语题/人教版（PEP）_四年级（上册）_Unit 1 单词12题.xlsx"},
        {"/tmp/book.xlsx", "/tmp/book.xlsx"},
        {"/tmp/book.XLSX", "/tmp/book.XLSX"},
        {"/tmp/book.xls", "/tmp/book.xls.xlsx"},
        {"/tmp/Unit 1-8.单词", "/tmp/Unit 1-8.单词.xlsx"},
    };
    for (const auto& [path, file] : cases)
        EXPECT_EQ(workbook_file_path(QString::fromUtf8(path)), QString::fromUtf8(file)) << path;
}

}  // namespace
}  // namespace spreadsheet
