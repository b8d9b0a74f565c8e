#include "queue_undo.h"

#include "cue_use.h"
#include "message_box.h"
#include "preview_pane.h"

namespace super {

const QString nothing_queued_notice = QStringLiteral("您还未添加任何题型！");
const QString undo_status = QStringLiteral("撤销上一步...");
const QString clear_status = QStringLiteral("已清空所有加载的题型！");

namespace {

// The refusal on an empty queue; true when the handler may go on.
bool something_queued(SuperContext& context) {
    if (!context.state.queue.empty()) return true;
    shell::show_information(context.window, nothing_queued_notice);
    return false;
}

}  // namespace

void chaojichuti_chexiao(SuperContext& context) {
    if (!something_queued(context)) return;
    worksheet::GeneratorState& state = context.state;
    shell::play_cue(context.cues, QStringLiteral("chaojichuti_chexiao.wav"), platform::CueRule::obeys_mute,
                    state.options);
    const auto k = static_cast<int>(state.queue.super_chuti_list.size());
    state.queue.remove_last();
    context.display.set_count_label(worksheet::count_label_text(state.queue.item_sum()));
    context.display.replace_status(undo_status);
    context.t2.remove_from_line(k);
    if (k >= 2) context.t2.append_text(QStringLiteral("\n"));
}

void chaojichuti_qingkong(SuperContext& context) {
    if (!something_queued(context)) return;
    worksheet::GeneratorState& state = context.state;
    shell::play_cue(context.cues, QStringLiteral("chaojichuti_qingkong.wav"), platform::CueRule::obeys_mute,
                    state.options);
    state.queue.clear();
    context.display.set_count_label(worksheet::count_label_text(0));
    context.display.replace_status(clear_status);
    context.t2.clear_pane();
}

}  // namespace super
