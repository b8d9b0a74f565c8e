// The Yilin grid of every grade panel: captions, names, sizes, colours and spacing.

#include "edition_expectations.h"
#include "started_window_test.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>

namespace {

class UnitGridTest : public StartedWindowTest {
protected:
    QFrame& panel(int grade) { return control<QFrame>(window(), QStringLiteral("fm_class_%1").arg(grade)); }
    // The button whose cell holds the point (x, y) of the panel.
    QPushButton* button_at(int grade, QPoint point) {
        for (QPushButton* button : panel(grade).findChildren<QPushButton*>())
            if (button->geometry().contains(point)) return button;
        return nullptr;
    }
};

TEST_F(UnitGridTest, EveryPanelHoldsEighteenUnitButtonsAndEighteenBlankOnes) {
    for (int grade = 1; grade <= 6; ++grade) {
        SCOPED_TRACE(grade);
        const QList<QPushButton*> buttons = panel(grade).findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 36);
        const auto blank = std::count_if(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->text().isEmpty(); });
        EXPECT_EQ(blank, 18);
    }
}

TEST_F(UnitGridTest, CellsHoldTheirUnitsColumnByColumnWithTheSpacingOfTheirRowAndColumn) {
    for (int grade = 1; grade <= 6; ++grade) {
        SCOPED_TRACE(grade);
        window().grade_panels().show_panel(grade);
        const QPushButton& first = *panel(grade).findChild<QPushButton*>(QStringLiteral("b_grade_%1_up_unit_1").arg(grade));
        const int width = first.width();
        const int height = first.height();
        const int column_x[3] = {0, width + 20, width + 40 + width};
        int row_top = 0;
        for (int row = 0; row < 12; ++row) {
            const bool odd = row % 2 == 1;
            for (int column = 0; column < 3; ++column) {
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
                // Column 0 buttons of odd rows carry 5 pixels above and below; the others of that
                // row are centred in the taller cell.
                const QPoint corner(column_x[column], row_top + (odd ? 5 : 0));
                QPushButton* button = button_at(grade, corner + QPoint(1, 1));
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->pos(), corner);
                EXPECT_EQ(button->size(), QSize(width, height));
                const QString caption = expected_caption(Edition::yilin, grade, column * 12 + row);
                EXPECT_EQ(button->text(), caption);
                if (!caption.isEmpty()) {
                    EXPECT_EQ(button->objectName(), expected_button_name(grade, caption));
                }
            }
            row_top += odd ? height + 10 : height;
        }
        // The panel takes the grid's size, so its colour shows only in the gaps.
        EXPECT_EQ(panel(grade).size(), QSize(3 * width + 40, row_top));
    }
}

TEST_F(UnitGridTest, ButtonsAreTwentySevenCharactersByOneLine) {
    for (QPushButton* button : panel(3).findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        const int digit = button->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        const int line = button->fontMetrics().lineSpacing();
        EXPECT_GE(button->width(), 27 * digit);
        EXPECT_LT(button->width(), 29 * digit);
        EXPECT_GE(button->height(), line);
        EXPECT_LT(button->height(), 2 * line);
    }
}

TEST_F(UnitGridTest, OnlyTheWholeSemesterButtonsAreGrayWithWhiteText) {
    for (int grade = 1; grade <= 6; ++grade) {
        for (QPushButton* button : panel(grade).findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            const bool whole = button->objectName().endsWith(QStringLiteral("_unit_1_8"));
            EXPECT_EQ(button->palette().color(QPalette::Button) == QColor(QStringLiteral("gray")), whole);
            if (whole) {
                EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(QStringLiteral("white")));
            }
            EXPECT_EQ(button->cursor().shape(), button->text().isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
        }
    }
}

TEST_F(UnitGridTest, AllHundredAndEightUnitButtonsAreNamedAfterTheirRows) {
    int found = 0;
    for (const worksheet::UnitTableRow& row : worksheet::unit_member_table()) {
        SCOPED_TRACE(row.name.toStdString());
        auto* button = panel(row.grade).findChild<QPushButton*>(QStringLiteral("b_") + row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(expected_button_name(row.grade, button->text()), button->objectName());
        ++found;
    }
    EXPECT_EQ(found, 108);
}

}  // namespace
