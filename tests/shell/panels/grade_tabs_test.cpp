// The grade tabs in their frame and the tab handlers that switch the panels.

#include "started_window_test.h"

#include "grade_panels.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {

class GradeTabsTest : public StartedWindowTest {
protected:
    shell::GradePanels& panels() { return window().grade_panels(); }
    QPushButton& tab(int grade) { return control<QPushButton>(window(), QStringLiteral("b_class_%1").arg(grade)); }
    QFrame& panel(int grade) { return control<QFrame>(window(), QStringLiteral("fm_class_%1").arg(grade)); }
    // The tab's left and right edges in the frame.
    int left(int grade) { return tab(grade).mapTo(&panels().tabs(), QPoint(0, 0)).x(); }
    int right(int grade) { return left(grade) + tab(grade).width(); }
};

struct TabLook {
    const char* caption;
    const char* face;
    const char* text;
};

const TabLook tab_looks[] = {{"一年级", "white", "black"}, {"二年级", "green", "white"}, {"三年级", "purple", "white"},
                             {"四年级", "orange", "black"}, {"五年级", "cyan", "black"}, {"六年级", "red", "white"}};

TEST_F(GradeTabsTest, SixTabsWithTheirCaptionsColoursAndWidth) {
    for (int grade = 1; grade <= 6; ++grade) {
        SCOPED_TRACE(grade);
        const TabLook& look = tab_looks[grade - 1];
        QPushButton& button = tab(grade);
        EXPECT_EQ(button.text(), QString::fromUtf8(look.caption));
        EXPECT_EQ(button.palette().color(QPalette::Button), QColor(QString::fromLatin1(look.face)));
        EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(QString::fromLatin1(look.text)));
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
        const int digit = button.fontMetrics().horizontalAdvance(QLatin1Char('0'));
        EXPECT_GE(button.width(), 12 * digit);
        EXPECT_LT(button.width(), 14 * digit);
        EXPECT_TRUE(button.isVisible());
        EXPECT_EQ(panel(grade).palette().color(QPalette::Window), QColor(QString::fromLatin1(look.face)));
    }
}

TEST_F(GradeTabsTest, TabsStandFifteenPixelsApartFromTheLeftOfTheirFrame) {
    EXPECT_EQ(panels().tabs().pos(), QPoint(10, 185));
    EXPECT_EQ(left(1), 0);
    for (int grade = 2; grade <= 6; ++grade) EXPECT_EQ(left(grade) - right(grade - 1), 15) << grade;
    // 15 pixels follow the last tab; the frame takes the size of its tabs.
    EXPECT_EQ(panels().tabs().width() - right(6), 15);
    EXPECT_EQ(panels().tabs().height(), tab(1).height());
    EXPECT_EQ(panels().tabs().packed(), QList<int>({1, 2, 3, 4, 5, 6}));
}

TEST_F(GradeTabsTest, ATabTakenOutLetsTheOthersCloseUpAndComesBackAtTheEnd) {
    panels().tabs().unpack(1);
    panels().tabs().unpack(2);
    EXPECT_EQ(panels().tabs().packed(), QList<int>({3, 4, 5, 6}));
    EXPECT_FALSE(tab(1).isVisible());
    EXPECT_FALSE(tab(2).isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(left(3), 0);
    EXPECT_EQ(left(4) - right(3), 15);

    panels().tabs().pack(4);  // still in the row: keeps its place
    panels().tabs().pack(1);
    EXPECT_EQ(panels().tabs().packed(), QList<int>({3, 4, 5, 6, 1}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(tab(1).isVisible());
    EXPECT_EQ(left(1), right(6) + 15);
}

TEST_F(GradeTabsTest, OnlyPanelOneStandsAtStart) {
    EXPECT_EQ(panels().shown_grade(), 1);
    EXPECT_TRUE(panel(1).isVisible());
    EXPECT_EQ(panel(1).pos(), QPoint(10, 225));
    for (int grade = 2; grade <= 6; ++grade) EXPECT_FALSE(panel(grade).isVisible()) << grade;
}

TEST_F(GradeTabsTest, EachTabShowsItsPanelAloneThenPlaysThePageCue) {
    const int order[] = {3, 6, 2, 2, 5, 1, 4};
    std::vector<QString> expected_cues;
    for (int grade : order) {
        SCOPED_TRACE(grade);
        QTest::mouseClick(&tab(grade), Qt::LeftButton);
        for (int each = 1; each <= 6; ++each) EXPECT_EQ(panel(each).isVisible(), each == grade) << each;
        EXPECT_EQ(panel(grade).pos(), QPoint(10, 225));
        EXPECT_EQ(panels().shown_grade(), grade);
        expected_cues.push_back(QStringLiteral("page.wav"));
        EXPECT_EQ(cues_requested(), expected_cues);
    }
}

TEST_F(GradeTabsTest, HiddenPanelsKeepTheirButtons) {
    QTest::mouseClick(&tab(4), Qt::LeftButton);
    QTest::mouseClick(&tab(1), Qt::LeftButton);
    EXPECT_EQ(panel(4).findChildren<QPushButton*>().size(), 36);
    EXPECT_NE(panel(4).findChild<QPushButton*>(QStringLiteral("b_grade_4_up_unit_3")), nullptr);
}

}  // namespace
