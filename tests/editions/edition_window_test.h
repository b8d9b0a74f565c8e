#pragma once
// A started main window with the checks of an edition's layout: the tab row, the panel shown,
// every cell of panels 3 to 6 with the wiring of its buttons, and panels 1 and 2 as they were
// at start. Right clicks are recorded through the queue handler.

#include "edition_expectations.h"
#include "started_window_test.h"

#include "grade_panels.h"

#include <QFrame>
#include <QPointer>
#include <QPushButton>

#include <vector>

class EditionWindowTest : public StartedWindowTest {
protected:
    void SetUp() override;
    // Starts the program again on the same folders.
    void restart();

    shell::GradePanels& panels() { return window().grade_panels(); }
    QFrame& panel(int grade) { return control<QFrame>(window(), QStringLiteral("fm_class_%1").arg(grade)); }
    QPushButton& tab(int grade) { return control<QPushButton>(window(), QStringLiteral("b_class_%1").arg(grade)); }
    QPushButton* find_button(const QString& name) { return window().findChild<QPushButton*>(name); }

    // A click on the edition's radio button, cues marked just before.
    void switch_to(Edition edition);

    void expect_tab_row(Edition edition);
    void expect_shown_panel(Edition edition);
    void expect_grid(Edition edition, int grade);
    void expect_wiring(int grade);
    void expect_start_panels_untouched();
    // All of the above.
    void expect_layout(Edition edition);

    std::vector<QString> queued;

private:
    struct StartButton {
        QPointer<QPushButton> button;
        QString caption;
        QString name;
    };

    void remember_start_panels();
    int tab_left(int grade) { return tab(grade).mapTo(&panels().tabs(), QPoint(0, 0)).x(); }
    int tab_right(int grade) { return tab_left(grade) + tab(grade).width(); }
    QPushButton* button_at(int grade, QPoint point);
    void expect_cell(int grade, const QPushButton& button, const QString& caption, const QImage& picture);

    std::vector<StartButton> start_buttons_[2];
};
