#pragma once
// The grade tabs and the six grade panels fm_class_1 … fm_class_6 of the main window. Exactly
// one panel stands at (10, 225); the others are hidden and keep their buttons.

#include "grade_tab_row.h"
#include "unit_panel.h"

#include "generation_options.h"

#include <QList>

class QFrame;

namespace platform {
class CuePlayer;
}

namespace shell {

inline constexpr QPoint tab_row_position{10, 185};
inline constexpr QPoint panel_position{10, 225};

class GradePanels {
public:
    // Builds the tab frame with its tabs, then each grade's panel with the Yilin grid; panel 1 is
    // shown. A unit button's left click runs `on_unit_click` with its row, its right click the
    // queue handler.
    GradePanels(QWidget& window, const worksheet::GenerationOptions& options, platform::CuePlayer* cues,
                UnitClick on_unit_click);

    GradeTabRow& tabs() { return *tabs_; }
    QFrame& panel(int grade) { return *panels_.at(grade - 1); }
    // The grade whose panel is shown.
    int shown_grade() const { return shown_; }

    // Places panel `grade` and hides the others, in the order 1 to 6.
    void show_panel(int grade);
    // The tab handlers show_class_1 … show_class_6: the panel, then page.wav obeying 静音.
    void show_class(int grade);
    // Rebuilds the unit buttons of one panel for an edition.
    void rebuild_units(int grade, const UnitGrid& grid, bank::Edition edition);

    // The handler a unit button's right click runs with the button's row, for the buttons made
    // so far and every later one; until it is set a right click does nothing.
    void set_queue_handler(UnitClick handler) { queue_handler_ = std::move(handler); }

private:
    const worksheet::GenerationOptions& options_;
    platform::CuePlayer* cues_;
    UnitClick queue_handler_;
    UnitButtonClicks clicks_;
    GradeTabRow* tabs_;
    QList<QFrame*> panels_;
    int shown_ = 1;
};

}  // namespace shell
