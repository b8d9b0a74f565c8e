// Sizes in characters and lines follow the control's own font.

#include "character_size.h"
#include "picture_button.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

struct FontCase {
    const char* family;
    int point_size;
};

const FontCase fonts[] = {{"DejaVu Sans Mono", 9}, {"DejaVu Sans Mono", 14}, {"Noto Sans CJK SC", 10}, {"DejaVu Sans", 20}};

TEST(CharacterSize, ButtonsGrowWithTheirFont) {
    for (const FontCase& font_case : fonts) {
        SCOPED_TRACE(font_case.family);
        QPushButton button;
        button.setFont(QFont(QString::fromLatin1(font_case.family), font_case.point_size));
        shell::size_button(button, 27, 1);
        const QFontMetrics metrics(button.font());
        const int digits = 27 * metrics.horizontalAdvance(QLatin1Char('0'));
        EXPECT_GE(button.width(), digits);
        EXPECT_LE(button.width(), digits + 16);
        EXPECT_GE(button.height(), metrics.lineSpacing());
        EXPECT_LE(button.height(), metrics.lineSpacing() + 16);
        EXPECT_EQ(button.minimumSize(), button.maximumSize());
    }
}

TEST(CharacterSize, TextBoxesHoldTheirCharactersAndLines) {
    for (const FontCase& font_case : fonts) {
        SCOPED_TRACE(font_case.family);
        QTextEdit box;
        box.setFont(QFont(QString::fromLatin1(font_case.family), font_case.point_size));
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        shell::size_text_box(box, 40, 5);
        box.show();
        const QFontMetrics metrics(box.font());
        const int margins = 2 * static_cast<int>(box.document()->documentMargin());
        EXPECT_EQ(box.viewport()->width() - margins, 40 * metrics.horizontalAdvance(QLatin1Char('0')));
        EXPECT_EQ(box.viewport()->height() - margins, 5 * metrics.lineSpacing());
    }
}

TEST(PictureButton, AMissingPictureShowsNothing) {
    QWidget parent;
    QTemporaryDir empty;
    QPushButton* button = shell::make_picture_button(parent, empty.filePath(QStringLiteral("gone.png")));
    EXPECT_EQ(button->size(), QSize(0, 0));
    EXPECT_TRUE(button->icon().isNull());
}

}  // namespace
