#pragma once
// The commands of the edition radio buttons 译林版 and 人教版（PEP）, and the start-up's 人教版（PEP）
// switch without its cue. The radio button has set var_jiaocai_banben before its command runs;
// a switch decides which grade tabs stand in the row, shows the edition's first panel, rebuilds
// panels 3 to 6 with the edition's grid and, last, stores the choice. It never touches the
// super queue, the panes or any option.

#include "bank_address.h"
#include "settings_status.h"

#include <QString>

#include <functional>

namespace platform {
class CuePlayer;
}

namespace shell {
class GradePanels;
}

namespace worksheet {
struct GenerationOptions;
}

namespace editions {

struct EditionSwitchContext {
    shell::GradePanels& panels;
    platform::CuePlayer* cues;                    // null: no sound
    const worksheet::GenerationOptions& options;
    QString settings_file;
    // Where a choice that could not be stored is said (the status box); empty: nowhere.
    std::function<void(const QString& line)> report = {};
};

class EditionSwitch {
public:
    explicit EditionSwitch(EditionSwitchContext context);

    // select.wav, whatever 静音 says; all six tabs in order; panel 1; Yilin grids; yilin_ban 1.
    void yilin_banben_xuanze();
    // select.wav, whatever 静音 says; tabs 三年级 to 六年级; panel 3; PEP grids; renjiao_pep_ban 1.
    void renjiao_banben_xuanze();
    // The same as renjiao_banben_xuanze without the cue, for start-up.
    void renjiao_banben_xuanze_beiyong();

private:
    // A switch the user made: a choice that could not be stored is said.
    void switch_chosen(bank::Edition edition);
    // Start-up's switch to the edition the file already holds: a failed rewrite loses nothing and
    // is not said.
    void reapply_stored(bank::Edition edition);

    void play_select_cue();
    void lay_out(bank::Edition edition);
    void arrange_tabs(bank::Edition edition);
    void rebuild_panels(bank::Edition edition);
    // A settings file that is missing, unusable or not writable keeps its earlier choice; the
    // layout of this run stays switched.
    settings::SettingsResult store_choice(bank::Edition edition);

    EditionSwitchContext context_;
};

}  // namespace editions
