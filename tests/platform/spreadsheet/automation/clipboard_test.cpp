#include "automation/spreadsheet.h"
#include "picture/range_picture.h"
#include "sample_workbooks.h"
#include "sheet_layout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        const worksheet::LayoutOptions standard{QStringLiteral("字号：标准"), 1, QStringLiteral("43"),
                                                QStringLiteral("24.8")};
        worksheet::sheet_layout(workbook_, sample_items(9, QStringLiteral("apple")), 1, worksheet::SheetKind::word,
                                worksheet::SheetRole::question, QStringLiteral("Unit 1 单词"), standard);
    }
    static QImage clipboard_image() { return QGuiApplication::clipboard()->image(); }

    std::unique_ptr<Application> application_ = Application::start(Application::Visibility::hidden);
    Workbook& workbook_ = application_->add_workbook();
    Worksheet& sheet() { return workbook_.active_sheet(); }
};

TEST_F(ClipboardTest, CopyPicturePutsTheRenderedRangeOnTheClipboard) {
    Range used = sheet().used_range();
    ASSERT_EQ(used.address(), QStringLiteral("A1:B7"));
    used.copy_picture();
    const QImage expected = render_range_picture(sheet().data(), used.cells());
    const QImage copied = clipboard_image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), expected.size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ClipboardTest, PasteCopyAndDeleteAPictureObject) {
    sheet().used_range().copy_picture();
    const QImage copied = clipboard_image();
    Picture pasted = sheet().paste();
    ASSERT_EQ(sheet().picture_count(), 1);
    EXPECT_EQ(sheet().data().pictures[0].image, copied);
    EXPECT_EQ(sheet().data().pictures[0].anchor, (CellAddress{0, 0}));

    QGuiApplication::clipboard()->clear();
    sheet().picture(0).copy();
    EXPECT_EQ(clipboard_image().convertToFormat(QImage::Format_RGB32), copied.convertToFormat(QImage::Format_RGB32));

    pasted.remove();
    EXPECT_EQ(sheet().picture_count(), 0);
    // The clipboard keeps the copied picture after the object is gone.
    EXPECT_FALSE(clipboard_image().isNull());
    try {
        sheet().picture(0);
        ADD_FAILURE() << "found a deleted picture";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Sheets(\"单词1\").Pictures: there is no picture 1; the sheet holds 0"));
    }
}

TEST_F(ClipboardTest, PasteRefusesAClipboardWithoutAPicture) {
    QGuiApplication::clipboard()->setText(QStringLiteral("only text"));
    try {
        sheet().paste();
        ADD_FAILURE() << "pasted text as a picture";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Sheets(\"单词1\").Paste: the clipboard holds no picture"));
    }
    EXPECT_EQ(sheet().picture_count(), 0);
}

}  // namespace
}  // namespace spreadsheet
