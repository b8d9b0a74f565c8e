#include "picture/range_geometry.h"
#include "picture/range_picture.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

struct SizeCase {
    double size;
    int pixels;
};

TEST(ColumnPixels, AreSevenPerCharacterPlusFive) {
    for (auto [width, pixels] : {SizeCase{0, 0}, SizeCase{1, 12}, SizeCase{default_column_width, 64},
                                 SizeCase{10, 75}, SizeCase{43, 306}, SizeCase{255, 1790},
                                 SizeCase{-1, 0}})
        EXPECT_EQ(column_pixels(width), pixels) << width;
}

TEST(RowPixels, AreThePointsAtNinetySixDpi) {
    for (auto [height, pixels] : {SizeCase{0, 0}, SizeCase{default_row_height, 19}, SizeCase{24.8, 33},
                                  SizeCase{70, 93}, SizeCase{15, 20}, SizeCase{409, 545},
                                  SizeCase{0.3, 0}})
        EXPECT_EQ(row_pixels(height), pixels) << height;
}

TEST(RangeGeometry, AddsTheSizesOfTheRangesColumnsAndRowsOnly) {
    SheetData sheet;
    sheet.column_widths = {{0, 43}, {1, 10}, {2, 0}, {3, 20}};
    sheet.row_heights = {{0, 70}, {1, 24.8}, {3, 0}};
    const RangeGeometry geometry(sheet, {1, 1, 4, 3});   // B2:D5
    EXPECT_EQ(geometry.width(), 75 + 0 + 145);
    EXPECT_EQ(geometry.height(), 33 + 19 + 0 + 19);
    EXPECT_EQ(geometry.column_edge(2), 75);
    EXPECT_EQ(geometry.column_edge(3), 75);
    EXPECT_EQ(geometry.row_edge(3), 52);
    EXPECT_EQ(geometry.rect_of({2, 1, 4, 3}), QRect(0, 33, 220, 38));
}

}  // namespace
}  // namespace spreadsheet
