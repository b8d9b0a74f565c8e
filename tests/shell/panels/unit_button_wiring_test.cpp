// Every unit button's left click runs the unit operation of its own row and its right click the
// queue handler of its own row, by mouse or keyboard, in the start grid and after a rebuild.

#include "grade_panels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#include <vector>

namespace {

enum class Gesture { mouse_left, space_key, mouse_right, menu_key };

void perform(Gesture gesture, QPushButton& button) {
    switch (gesture) {
    case Gesture::mouse_left: QTest::mouseClick(&button, Qt::LeftButton); break;
    case Gesture::space_key: QTest::keyClick(&button, Qt::Key_Space); break;
    case Gesture::mouse_right: QTest::mouseClick(&button, Qt::RightButton); break;
    case Gesture::menu_key: {
        const QPoint centre = button.rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, centre, button.mapToGlobal(centre));
        QApplication::sendEvent(&button, &menu);
        break;
    }
    }
}

// Counts the double-clicks that reach a widget; it lets every event through.
class DoubleClickCounter : public QObject {
public:
    explicit DoubleClickCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) ++count;
        return false;
    }
};

// Right clicks on the button handed to the window system as a mouse hands them over, `gap`
// milliseconds apart: the toolkit itself turns a second press within its double-click time into
// a double-click.
void right_clicks_from_the_window_system(QPushButton& button, int clicks, int gap) {
    static int time = 1000;
    QWindow* window = button.window()->windowHandle();
    const QPoint global = button.mapToGlobal(button.rect().center());
    const QPointF local = window->mapFromGlobal(global);
    for (int click = 0; click < clicks; ++click) {
        qt_handleMouseEvent(window, local, global, Qt::RightButton, Qt::RightButton, QEvent::MouseButtonPress, {}, time);
        qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::RightButton, QEvent::MouseButtonRelease, {}, time + 30);
        time += gap;
    }
    time += 10000;   // the next series starts afresh
    QCoreApplication::processEvents();
}

bool is_right(Gesture gesture) { return gesture == Gesture::mouse_right || gesture == Gesture::menu_key; }

class UnitButtonWiringTest : public testing::Test {
protected:
    UnitButtonWiringTest()
        : panels(window, options, nullptr, [this](const worksheet::UnitTableRow& row) { left.push_back(row.name); }) {}

    void set_queue_handler() {
        panels.set_queue_handler([this](const worksheet::UnitTableRow& row) { right.push_back(row.name); });
    }
    QList<QPushButton*> buttons_of(int grade) { return panels.panel(grade).findChildren<QPushButton*>(); }

    QWidget window;
    worksheet::GenerationOptions options;
    shell::GradePanels panels;
    std::vector<QString> left;
    std::vector<QString> right;
};

TEST_F(UnitButtonWiringTest, EachGestureRunsOnlyItsHandlerWithTheButtonsOwnRow) {
    set_queue_handler();
    window.show();
    for (Gesture gesture : {Gesture::mouse_left, Gesture::space_key, Gesture::mouse_right, Gesture::menu_key}) {
        SCOPED_TRACE(static_cast<int>(gesture));
        for (const worksheet::UnitTableRow& row : worksheet::unit_member_table()) {
            SCOPED_TRACE(row.name.toStdString());
            panels.show_panel(row.grade);
            left.clear();
            right.clear();
            perform(gesture, *panels.panel(row.grade).findChild<QPushButton*>(row.button_name()));
            const std::vector<QString> once{row.name};
            EXPECT_EQ(left, is_right(gesture) ? std::vector<QString>{} : once);
            EXPECT_EQ(right, is_right(gesture) ? once : std::vector<QString>{});
        }
    }
}

struct ClickSeries {
    int clicks;
    int gap;   // milliseconds from one press to the next
};

TEST_F(UnitButtonWiringTest, EveryRightClickQueuesWhateverTheSpeed) {
    set_queue_handler();
    window.resize(1280, 655);
    window.show();
    QPushButton& button = *panels.panel(1).findChild<QPushButton*>(QStringLiteral("b_grade_1_up_unit_3"));
    const int double_click_time = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    for (const ClickSeries series : {ClickSeries{2, 150}, ClickSeries{2, 300}, ClickSeries{2, 700}, ClickSeries{40, 60}}) {
        SCOPED_TRACE(testing::Message() << series.clicks << " clicks " << series.gap << " ms apart");
        right.clear();
        DoubleClickCounter double_clicks(button);
        right_clicks_from_the_window_system(button, series.clicks, series.gap);
        EXPECT_EQ(right, std::vector<QString>(static_cast<std::size_t>(series.clicks), QStringLiteral("grade_1_up_unit_3")));
        EXPECT_TRUE(left.empty());
        // The quick series reach the button as double-clicks, as a mouse's do.
        EXPECT_EQ(double_clicks.count > 0, series.gap < double_click_time) << double_clicks.count;
    }
}

TEST_F(UnitButtonWiringTest, BlankButtonsAnswerNoGesture) {
    set_queue_handler();
    window.show();
    for (int grade = 1; grade <= 6; ++grade) {
        panels.show_panel(grade);
        for (QPushButton* button : buttons_of(grade))
            if (button->objectName().isEmpty())
                for (Gesture gesture : {Gesture::mouse_left, Gesture::space_key, Gesture::mouse_right, Gesture::menu_key})
                    perform(gesture, *button);
    }
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(right.empty());
}

TEST_F(UnitButtonWiringTest, TheQueueHandlerSetLaterServesTheButtonsAlreadyMade) {
    window.show();
    QPushButton& button = *panels.panel(1).findChild<QPushButton*>(QStringLiteral("b_grade_1_up_unit_2"));
    perform(Gesture::mouse_right, button);
    EXPECT_TRUE(right.empty());
    set_queue_handler();
    perform(Gesture::mouse_right, button);
    EXPECT_EQ(right, std::vector<QString>{QStringLiteral("grade_1_up_unit_2")});
    EXPECT_TRUE(left.empty());
}

TEST_F(UnitButtonWiringTest, ARebuiltPanelHoldsOnlyNewButtonsWiredAsBefore) {
    set_queue_handler();
    window.show();
    panels.show_panel(4);
    std::vector<QPointer<QPushButton>> earlier;
    for (QPushButton* button : buttons_of(4)) earlier.emplace_back(button);

    panels.rebuild_units(4, shell::yilin_grid(4), bank::Edition::yilin);

    for (const QPointer<QPushButton>& button : earlier) EXPECT_TRUE(button.isNull());
    ASSERT_EQ(buttons_of(4).size(), 36);
    QPushButton& rebuilt = *panels.panel(4).findChild<QPushButton*>(QStringLiteral("b_grade_4_down_unit_1_8"));
    perform(Gesture::mouse_left, rebuilt);
    perform(Gesture::mouse_right, rebuilt);
    EXPECT_EQ(left, std::vector<QString>{QStringLiteral("grade_4_down_unit_1_8")});
    EXPECT_EQ(right, std::vector<QString>{QStringLiteral("grade_4_down_unit_1_8")});
}

}  // namespace
