#include "grade_panels.h"

#include "control_look.h"
#include "cue_use.h"
#include "grade_colours.h"

#include <QFrame>
#include <QPushButton>

namespace shell {

GradePanels::GradePanels(QWidget& window, const worksheet::GenerationOptions& options, platform::CuePlayer* cues,
                         UnitClick on_unit_click)
    : options_(options),
      cues_(cues),
      clicks_{std::move(on_unit_click),
              [this](const worksheet::UnitTableRow& row) {
                  if (queue_handler_) queue_handler_(row);
              }},
      tabs_(new GradeTabRow(&window)) {
    tabs_->move(tab_row_position);
    for (int grade = 1; grade <= grade_count; ++grade)
        QObject::connect(&tabs_->tab(grade), &QPushButton::clicked, tabs_, [this, grade] { show_class(grade); });
    for (int grade = 1; grade <= grade_count; ++grade) {
        auto* panel = new QFrame(&window);
        panel->setObjectName(QStringLiteral("fm_class_%1").arg(grade));
        paint_background(*panel, named_colour(colours_of_grade(grade).face));
        panel->setVisible(grade == 1);
        panel->move(panel_position);
        panels_ << panel;
        rebuild_units(grade, yilin_grid(grade), bank::Edition::yilin);
    }
}

void GradePanels::show_panel(int grade) {
    for (int each = 1; each <= grade_count; ++each) {
        QFrame& frame = panel(each);
        if (each == grade) frame.move(panel_position);
        frame.setVisible(each == grade);
    }
    shown_ = grade;
}

void GradePanels::show_class(int grade) {
    show_panel(grade);
    play_cue(cues_, QStringLiteral("page.wav"), platform::CueRule::obeys_mute, options_);
}

void GradePanels::rebuild_units(int grade, const UnitGrid& grid, bank::Edition edition) {
    fill_unit_panel(panel(grade), grid, edition, clicks_);
}

}  // namespace shell
