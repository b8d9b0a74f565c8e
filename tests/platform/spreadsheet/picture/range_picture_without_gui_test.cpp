#include "model/engine_error.h"
#include "picture/range_picture.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

TEST(RangePictureWithoutGui, IsRefusedWithTheReason) {
    SheetData sheet;
    sheet.cells[{0, 0}].value = QStringLiteral("text");
    try {
        render_range_picture(sheet, {0, 0, 0, 0});
        FAIL() << "no error";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.operation(), QStringLiteral("CopyPicture"));
        EXPECT_TRUE(error.reason().contains(QStringLiteral("QGuiApplication")));
    }
}

}  // namespace
}  // namespace spreadsheet
