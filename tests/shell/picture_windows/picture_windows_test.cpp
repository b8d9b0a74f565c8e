// The sibling product window and the reseller window: one more window per press, their look in
// the drawn pixels, the voice button, and windows whose files are missing.

#include "picture_window.h"
#include "started_window_test.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

namespace {

class PictureWindowsTest : public StartedWindowTest {
protected:
    QImage data_picture(const char* name) {
        return QImage(test.folders().data_file(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
    }
};

struct WindowCase {
    const char* button;
    const shell::PictureWindowLook& look;
};

const WindowCase window_cases[] = {{"b_shuxue_guanggao", shell::sibling_product_window}, {"b_daili", shell::reseller_window}};

TEST_F(PictureWindowsTest, ThreePressesGiveThreeWindowsOfTheirTitleSizeAndPicture) {
    for (const WindowCase& opened : window_cases) {
        SCOPED_TRACE(opened.button);
        std::vector<QWidget*> windows;
        for (int press = 0; press < 3; ++press) windows.push_back(&open_window(opened.button, opened.look.name));
        EXPECT_EQ(shown_windows(opened.look.name).size(), 3u);
        QWidget& window = *windows.back();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(opened.look.title));
        EXPECT_EQ(window.size(), opened.look.size);
        EXPECT_FALSE(window.windowIcon().isNull());
        EXPECT_FALSE(window.isModal());
        const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = data_picture(opened.look.picture);
        for (const QPoint point : {QPoint(5, 5), QPoint(picture.width() / 2, picture.height() / 3),
                                   QPoint(picture.width() - 3, picture.height() - 3)})
            EXPECT_EQ(drawn.pixelColor(point), picture.pixelColor(point)) << point.x() << ',' << point.y();
        for (QWidget* shown : windows) shown->close();
    }
    EXPECT_EQ(cues_requested(), std::vector<QString>(6, QStringLiteral("page_3.wav")));
}

TEST_F(PictureWindowsTest, TheResellersVoiceButtonPlaysTheSpeechEvenWhenMuted) {
    set_muted(true);
    QWidget& window = open_window("b_daili", "daili_window");
    auto* voice = window.findChild<QPushButton*>(QStringLiteral("b_yanjiang"));
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->pos(), QPoint(858, 230));
    EXPECT_EQ(voice->size(), data_picture("yanjiang_voice.png").size());
    EXPECT_FALSE(voice->accessibleName().isEmpty());
    EXPECT_EQ(voice->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(cues_started().empty());   // the opening cue obeys mute
    QTest::mouseClick(voice, Qt::LeftButton);
    QTest::mouseClick(voice, Qt::LeftButton);
    EXPECT_EQ(cues_started(), std::vector<QString>(2, QStringLiteral("Varnisk.wav")));
    // The sibling product window has no voice button.
    EXPECT_EQ(open_window("b_shuxue_guanggao", "shuxue_guanggao_window").findChild<QPushButton*>(), nullptr);
}

TEST_F(PictureWindowsTest, MissingPicturesAndIconsLeaveAWindowOfItsSizeAndColour) {
    for (const char* file : {"shuxue_guanggao.png", "tvn_kousuanchutiqi.ico", "daili.png", "daili.ico", "yanjiang_voice.png"})
        ASSERT_TRUE(QFile::remove(test.folders().data_file(QString::fromLatin1(file))));
    for (const WindowCase& opened : window_cases) {
        SCOPED_TRACE(opened.button);
        QWidget& window = open_window(opened.button, opened.look.name);
        EXPECT_EQ(window.size(), opened.look.size);
        const QImage drawn = window.grab().toImage();
        const QColor background(QString::fromLatin1(opened.look.background));
        for (const QPoint point : {QPoint(0, 0), QPoint(opened.look.size.width() / 2, opened.look.size.height() / 2),
                                   QPoint(opened.look.size.width() - 1, opened.look.size.height() - 1)})
            EXPECT_EQ(drawn.pixelColor(point), background);
    }
}

}  // namespace
