#include "option_handlers.h"

#include "cue_use.h"
#include "message_box.h"
#include "settings_file.h"
#include "settings_messages.h"

namespace shell {

using platform::CueRule;

const QString mode_lock_message = QStringLiteral("超级出题进行中......！禁止切换模式！");
const QString print_preview_notice = QStringLiteral("注意：勾选\"打印预览\"功能会降低出题速度！");

OptionHandlers::OptionHandlers(OptionHandlerContext context) : context_(std::move(context)) {}

void OptionHandlers::moshiqiehuan_suanfa() {
    worksheet::SuperQueue& queue = context_.state.queue;
    if (!queue.empty()) {
        options().var_english = queue.houxuan_list.last();
        if (context_.select_mode_control) context_.select_mode_control(options().var_english);
        show_information(context_.message_parent, mode_lock_message);
        return;
    }
    queue.houxuan_list.append(options().var_english);
    play_cue(context_.cues, QStringLiteral("select.wav"), CueRule::always, options());
}

void OptionHandlers::pages_select_voice() {
    play_cue(context_.cues, QStringLiteral("select.wav"), CueRule::obeys_mute, options());
}

void OptionHandlers::voice_select() {
    play_cue(context_.cues, QStringLiteral("select.wav"), CueRule::obeys_mute, options());
}

void OptionHandlers::voice_select_2() {
    play_cue(context_.cues, QStringLiteral("select_2.wav"), CueRule::obeys_mute, options());
}

void OptionHandlers::jingyin() {
    if (options().var_jingyin == 1) {
        store_flag(settings::keys::jingyin, 1);
        return;
    }
    play_cue(context_.cues, QStringLiteral("select.wav"), CueRule::always, options());
    store_flag(settings::keys::jingyin, 0);
}

void OptionHandlers::print_preview() {
    play_cue(context_.cues, QStringLiteral("select.wav"), CueRule::always, options());
    const int ticked = options().var_print_preview == 1 ? 1 : 0;
    store_flag(settings::keys::print_preview, ticked);
    if (ticked == 1) show_information(context_.message_parent, print_preview_notice);
}

// A file that cannot be read or written leaves the choice unstored; it holds for this run.
void OptionHandlers::store_flag(const char* key, int value) {
    const settings::SettingsResult stored = settings::settings_update(context_.settings_file, {{key, value}});
    if (!stored.ok() && context_.display) context_.display->replace_status(settings::settings_failure_line(stored));
}

}  // namespace shell
