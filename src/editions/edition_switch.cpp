#include "edition_switch.h"

#include "edition_grids.h"

#include "cue_use.h"
#include "grade_colours.h"
#include "grade_panels.h"
#include "settings_file.h"
#include "settings_messages.h"

namespace editions {

namespace {

// The panel an edition shows right after its switch: its lowest grade.
int first_grade(bank::Edition edition) { return edition == bank::Edition::yilin ? 1 : 3; }

}  // namespace

EditionSwitch::EditionSwitch(EditionSwitchContext context) : context_(std::move(context)) {}

void EditionSwitch::yilin_banben_xuanze() {
    play_select_cue();
    switch_chosen(bank::Edition::yilin);
}

void EditionSwitch::renjiao_banben_xuanze() {
    play_select_cue();
    switch_chosen(bank::Edition::renjiao_pep);
}

void EditionSwitch::renjiao_banben_xuanze_beiyong() { reapply_stored(bank::Edition::renjiao_pep); }

void EditionSwitch::switch_chosen(bank::Edition edition) {
    lay_out(edition);
    const settings::SettingsResult stored = store_choice(edition);
    if (!stored.ok() && context_.report) context_.report(settings::settings_failure_line(stored));
}

void EditionSwitch::reapply_stored(bank::Edition edition) {
    lay_out(edition);
    store_choice(edition);
}

void EditionSwitch::lay_out(bank::Edition edition) {
    arrange_tabs(edition);
    context_.panels.show_panel(first_grade(edition));
    rebuild_panels(edition);
}

void EditionSwitch::play_select_cue() {
    shell::play_cue(context_.cues, QStringLiteral("select.wav"), platform::CueRule::always, context_.options);
}

// Taking out the higher tabs first lets packing put all six back in their order, whether the
// lower two were still in the row or not.
void EditionSwitch::arrange_tabs(bank::Edition edition) {
    shell::GradeTabRow& tabs = context_.panels.tabs();
    if (edition == bank::Edition::yilin) {
        for (int grade = first_rebuilt_grade; grade <= last_rebuilt_grade; ++grade) tabs.unpack(grade);
        for (int grade = 1; grade <= shell::grade_count; ++grade) tabs.pack(grade);
        return;
    }
    for (int grade = 1; grade < first_grade(edition); ++grade) tabs.unpack(grade);
}

void EditionSwitch::rebuild_panels(bank::Edition edition) {
    for (int grade = first_rebuilt_grade; grade <= last_rebuilt_grade; ++grade)
        context_.panels.rebuild_units(grade, edition_grid(grade, edition), edition);
}

settings::SettingsResult EditionSwitch::store_choice(bank::Edition edition) {
    const int yilin = edition == bank::Edition::yilin ? 1 : 0;
    return settings::settings_update(context_.settings_file,
                                     {{settings::keys::yilin_ban, yilin}, {settings::keys::renjiao_pep_ban, 1 - yilin}});
}

}  // namespace editions
