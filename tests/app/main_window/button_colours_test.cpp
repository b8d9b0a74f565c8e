// Coloured buttons as drawn: the face one solid fill of its named colour, the caption in its own.

#include "started_window_test.h"

#include <QPushButton>

#include <cstdlib>

namespace {

struct ColouredButton {
    const char* name;
    const char* face;
    const char* caption;
};

const ColouredButton window_buttons[] = {
    {"b_class_1", "white", "black"},   {"b_class_2", "green", "white"},    {"b_class_3", "purple", "white"},
    {"b_class_4", "orange", "black"},  {"b_class_5", "cyan", "black"},     {"b_class_6", "red", "white"},
    {"b_daying", "green", "white"},    {"b_super_chuti", "orange", "black"},
    {"b_grade_1_up_unit_1_8", "gray", "white"}, {"b_grade_1_down_unit_1_8", "gray", "white"},
    {"b_chaojichuti_qingkong", "orange", "red"}, {"b_chaojichuti_chexiao", "orange", "black"},
    {"b_biaoqian", "red", "white"},
};

const ColouredButton layout_dialog_buttons[] = {
    {"b_all_reset", "red", "white"},
    {"b_putongtixing_column_width", "orange", "black"},
    {"b_putongtixing_row_height", "orange", "black"},
};

bool near(const QColor& drawn, const QColor& wanted) {
    return std::abs(drawn.red() - wanted.red()) + std::abs(drawn.green() - wanted.green()) +
               std::abs(drawn.blue() - wanted.blue()) <= 90;
}

void expect_drawn_in_its_colours(QPushButton& button, const ColouredButton& expected) {
    SCOPED_TRACE(expected.name);
    const QImage drawn = button.grab().toImage();
    const QColor face(QString::fromLatin1(expected.face));
    const QColor caption(QString::fromLatin1(expected.caption));
    const int w = drawn.width();
    const int h = drawn.height();
    // Just inside the border on every side, the face is the named colour itself, not a shade of it.
    for (const QPoint point : {QPoint(3, h / 2), QPoint(w - 4, h / 2), QPoint(w / 2, 3), QPoint(w / 2, h - 4)})
        EXPECT_EQ(drawn.pixelColor(point).name(), face.name()) << point.x() << ',' << point.y();
    int face_pixels = 0;
    int caption_pixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (pixel.rgb() == face.rgb()) ++face_pixels;
            else if (near(pixel, caption)) ++caption_pixels;
        }
    EXPECT_GT(face_pixels, w * h / 2) << "one solid fill";
    EXPECT_GT(caption_pixels, 10) << "the caption stands out in its colour";
}

class ButtonColoursTest : public StartedWindowTest {};

TEST_F(ButtonColoursTest, TheWindowsColouredButtonsAreFilledWithTheirNamedColours) {
    for (const ColouredButton& expected : window_buttons)
        expect_drawn_in_its_colours(control<QPushButton>(window(), QString::fromLatin1(expected.name)), expected);
}

TEST_F(ButtonColoursTest, TheLayoutDialogsButtonsAreFilledWithTheirNamedColours) {
    QWidget& dialog = open_window("b_column_width_row_height_set", "root_column_width_row_height_set");
    for (const ColouredButton& expected : layout_dialog_buttons) {
        auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(expected.name));
        ASSERT_NE(button, nullptr) << expected.name;
        expect_drawn_in_its_colours(*button, expected);
    }
}

TEST_F(ButtonColoursTest, APressedButtonDarkensItsFaceAndComesBack) {
    QPushButton& tab = control<QPushButton>(window(), QStringLiteral("b_class_6"));
    tab.setDown(true);
    const QColor pressed = tab.grab().toImage().pixelColor(3, tab.height() / 2);
    tab.setDown(false);
    EXPECT_LT(pressed.lightness(), QColor(Qt::red).lightness());
    EXPECT_EQ(tab.grab().toImage().pixelColor(3, tab.height() / 2), QColor(Qt::red));
}

}  // namespace
