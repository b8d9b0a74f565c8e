// The lines the painter reports are where it draws: the ink of a picture lies in the reported
// lines, and every reported line that its cell shows holds ink, whatever the alignment, the size,
// wrapping, merging or a text taller than its row.
#include "picture/range_picture.h"

#include "picture_probe.h"

#include <gtest/gtest.h>

#include <string>

namespace spreadsheet {
namespace {

using testing::is_ink;
using testing::text_cell;

struct PlacedCase {
    const char* name;
    QString value;
    int alignment;
    double points;
    bool wrap;
    bool merged;          // over columns A and B
    double row_points;
    int lines;            // the painter places
};

// Ink pixels of the picture that lie outside every placed line (grown by a pixel for smoothing).
int ink_outside(const QImage& picture, const std::vector<PlacedLine>& placed) {
    int outside = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (!is_ink(picture.pixel(x, y))) continue;
            const QPointF centre(x + 0.5, y + 0.5);
            const bool in_a_line = std::any_of(placed.begin(), placed.end(), [&](const PlacedLine& line) {
                return line.line.adjusted(-1, -1, 1, 1).contains(centre);
            });
            if (!in_a_line) ++outside;
        }
    return outside;
}

TEST(PlacedLines, HoldTheInkThePainterDraws) {
    const QString long_entry = QStringLiteral("Papa Westray  帕帕韦斯特雷岛（英国苏格兰北部岛屿）");
    for (const PlacedCase& c : std::vector<PlacedCase>{
             {"left", QStringLiteral("gym  体育馆"), xl_general, 11, false, false, 24.8, 1},
             {"centred", QStringLiteral("Unit 2 单词"), xl_center, 12, false, true, 24.8, 1},
             {"right, large", QStringLiteral("library 图书馆"), xl_right, 22, false, false, 40, 1},
             {"wrapped", long_entry, xl_general, 11, true, false, 60, 3},
             {"wrapped, large", long_entry, xl_general, 22, true, false, 200, 7},
             {"line breaks", QStringLiteral("is . This my pen\nThis is my pen."), xl_general, 16.5, false, true, 70, 2},
             {"taller than its row", long_entry, xl_general, 22, true, false, 50, 7}}) {
        SCOPED_TRACE(c.name);
        SheetData sheet;
        sheet.column_widths = {{0, 20}, {1, 20}};
        sheet.row_heights[0] = c.row_points;
        sheet.cells[{0, 0}] = text_cell(c.value, c.alignment, c.points);
        sheet.cells[{0, 0}].format.wrap_text = c.wrap;
        if (c.merged) sheet.merges.push_back({0, 0, 0, 1});
        std::vector<PlacedLine> placed;
        const QImage picture = render_range_picture(sheet, {0, 0, 0, 1}, &placed);
        ASSERT_EQ(int(placed.size()), c.lines);
        EXPECT_EQ(ink_outside(picture, placed), 0);
        for (const PlacedLine& line : placed) {
            EXPECT_EQ(line.cell, (CellAddress{0, 0}));
            EXPECT_EQ(line.box, QRectF(0, 0, column_pixels(20) * (c.merged ? 2 : 1), row_pixels(c.row_points)));
            const QRect shown = line.line.toAlignedRect().intersected(line.box.toAlignedRect());
            if (shown.height() > 2) {
                EXPECT_FALSE(testing::ink_bounds(picture, shown).isNull()) << line.line.y();
            }
        }
    }
}

}  // namespace
}  // namespace spreadsheet
