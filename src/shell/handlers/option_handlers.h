#pragma once
// The handlers of the option controls. Each runs after its control has written its variable
// into the options, takes no argument and returns nothing.

#include "build_display.h"
#include "generator_state.h"

#include <QString>

#include <functional>

class QWidget;

namespace platform {
class CuePlayer;
}

namespace shell {

// The refusal of a mode change while units are queued for the super worksheet.
extern const QString mode_lock_message;
// The notice shown when 打印预览 is ticked.
extern const QString print_preview_notice;

struct OptionHandlerContext {
    worksheet::GeneratorState& state;
    platform::CuePlayer* cues;              // null: no sound
    QString settings_file;
    QWidget* message_parent;                // parent of the information boxes
    // Selects the mode radio button of the given mode again, without running its handler.
    std::function<void(const QString& mode)> select_mode_control;
    // Where a setting that could not be stored is reported; null: nowhere.
    worksheet::BuildDisplay* display = nullptr;
};

class OptionHandlers {
public:
    explicit OptionHandlers(OptionHandlerContext context);

    // Mode radio buttons. While the super queue holds a unit, sets the mode back to the last
    // accepted one and refuses in an information box, silently; otherwise records the mode in
    // houxuan_list and plays select.wav whatever 静音 says.
    void moshiqiehuan_suanfa();
    // Sheet-count radio buttons; 答案, 显示Excel, 显示边框; 打乱: their cue, obeying mute.
    void pages_select_voice();
    void voice_select();
    void voice_select_2();
    // 静音: ticked stores 1 silently; unticked plays select.wav, then stores 0. A choice that
    // cannot be stored holds for this run, and the status box says why (so for 打印预览).
    void jingyin();
    // 打印预览: plays select.wav, stores the state and, when ticked, shows the notice.
    void print_preview();

private:
    worksheet::GenerationOptions& options() { return context_.state.options; }
    void store_flag(const char* key, int value);

    OptionHandlerContext context_;
};

}  // namespace shell
