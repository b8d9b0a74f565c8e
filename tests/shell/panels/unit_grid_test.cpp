// The Yilin grid of every grade panel: captions, names, sizes, colours and spacing.

#include "started_window_test.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>

namespace {

// Row by row, the three columns; an empty text is a blank button.
const char* const yilin_rows[12][3] = {
    {"Unit 1 (上册)", "Unit 4 (下册)", ""},   {"Unit 2 (上册)", "Unit 5 (下册)", ""},
    {"Unit 3 (上册)", "Unit 6 (下册)", ""},   {"Unit 4 (上册)", "Unit 7 (下册)", ""},
    {"Unit 5 (上册)", "Unit 8 (下册)", ""},   {"Unit 6 (上册)", "Unit 1-8 (下册)", ""},
    {"Unit 7 (上册)", "", ""},                {"Unit 8 (上册)", "", ""},
    {"Unit 1-8 (上册)", "", ""},              {"Unit 1 (下册)", "", ""},
    {"Unit 2 (下册)", "", ""},                {"Unit 3 (下册)", "", ""},
};

// The button name a caption of grade g stands for: "Unit 3 (下册)" → b_grade_g_down_unit_3.
QString expected_name(int grade, const QString& caption) {
    const QString semester = caption.contains(QStringLiteral("上")) ? QStringLiteral("up") : QStringLiteral("down");
    QString unit = caption.section(QLatin1Char(' '), 1, 1);
    unit.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral("b_grade_%1_%2_unit_%3").arg(grade).arg(semester, unit);
}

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
                const QString caption = QString::fromUtf8(yilin_rows[row][column]);
                EXPECT_EQ(button->text(), caption);
                if (!caption.isEmpty()) {
                    EXPECT_EQ(button->objectName(), expected_name(grade, caption));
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
        EXPECT_EQ(expected_name(row.grade, button->text()), button->objectName());
        ++found;
    }
    EXPECT_EQ(found, 108);
}

}  // namespace
