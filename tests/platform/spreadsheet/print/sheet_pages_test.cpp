#include "print/sheet_pages.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

// The printable part of an A4 page with the default margins, in 96-dpi pixels.
const QSizeF a4_printable((595.276 - 2 * 50.4) * 96 / 72, (841.89 - 2 * 54) * 96 / 72);

SheetData item_sheet(int rows, int columns, double width = 43, double height = 24.8) {
    SheetData sheet;
    for (int column = 0; column < columns; ++column) sheet.column_widths[column] = width;
    for (int row = 0; row < rows; ++row) {
        sheet.row_heights[row] = height;
        for (int column = 0; column < columns; ++column) sheet.cells[{row, column}].value = QStringLiteral("x");
    }
    return sheet;
}

TEST(SheetPages, AreCountedWithoutBeingMade) {
    SheetData tall;
    tall.cells[{0, 0}].value = QStringLiteral("x");
    tall.cells[{5999, 3}].value = QStringLiteral("y");
    for (int row = 0; row < 6000; ++row) tall.row_heights[row] = 400;
    for (const SheetData& sheet : {SheetData{}, item_sheet(167, 2), item_sheet(40, 3), tall})
        EXPECT_EQ(sheet_page_count(sheet, a4_printable), static_cast<long long>(sheet_pages(sheet, a4_printable).size()));
    EXPECT_EQ(sheet_page_count(tall, a4_printable), 6000);
}

TEST(SheetPages, AnEmptySheetHasNone) { EXPECT_TRUE(sheet_pages(SheetData{}, a4_printable).empty()); }

TEST(SheetPages, FitTwentyNineRowsOfAWordSheetOnAnA4Page) {
    const auto pages = sheet_pages(item_sheet(167, 2), a4_printable);   // rows of 33 px, 978 px a page
    ASSERT_EQ(pages.size(), 6u);
    for (size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(pages[page].first_row, static_cast<int>(page) * 29);
        EXPECT_EQ(pages[page].last_row, std::min(166, static_cast<int>(page) * 29 + 28));
        EXPECT_EQ(pages[page].first_column, 0);
        EXPECT_EQ(pages[page].last_column, 1);
    }
}

TEST(SheetPages, RunDownTheRowsThenOverTheColumns) {
    // Three columns of 306 px: two fit the 659-px width, the third goes to further pages.
    const auto pages = sheet_pages(item_sheet(40, 3), a4_printable);
    const std::vector<CellRange> expected{{0, 0, 28, 1}, {29, 0, 39, 1}, {0, 2, 28, 2}, {29, 2, 39, 2}};
    EXPECT_EQ(pages, expected);
}

TEST(SheetPages, StartAtTheUsedRange) {
    SheetData sheet;
    sheet.cells[{4, 2}].value = QStringLiteral("only");
    EXPECT_EQ(sheet_pages(sheet, a4_printable), (std::vector<CellRange>{{4, 2, 4, 2}}));
}

TEST(SheetPages, GiveARowTallerThanThePageAPageOfItsOwn) {
    SheetData sheet = item_sheet(3, 1, 10, 409);   // 545 px each: one row a page
    EXPECT_EQ(sheet_pages(sheet, a4_printable).size(), 3u);
    sheet.row_heights[1] = 100;                    // 133 px: fits under the first one
    EXPECT_EQ(sheet_pages(sheet, a4_printable), (std::vector<CellRange>{{0, 0, 1, 0}, {2, 0, 2, 0}}));
}

}  // namespace
}  // namespace spreadsheet
