#include "queue_handler.h"

#include "queue_listing.h"

#include "cue_use.h"
#include "preview_pane.h"
#include "unit_operation.h"

namespace super {

const QString queue_status = QStringLiteral("超级出题模式进行中...");

namespace {

const QString contributor_prefix = QStringLiteral("super_");

}  // namespace

QString contributor_name(const worksheet::UnitTableRow& row) { return contributor_prefix + row.name; }

const worksheet::UnitTableRow* contributor_row(const QString& contributor) {
    if (!contributor.startsWith(contributor_prefix)) return nullptr;
    return worksheet::find_unit_row(contributor.mid(contributor_prefix.size()));
}

void append_unit(const worksheet::UnitTableRow& row, SuperContext& context) {
    worksheet::GeneratorState& state = context.state;
    const bank::Edition edition = worksheet::current_edition(state.options);
    const worksheet::Mode mode = current_mode(state.options);
    if (const auto refused = worksheet::unit_refusal(row, edition, mode, context.question_bank)) {
        context.display.replace_status(*refused);
        return;
    }
    const bank::Bank& bank = *context.question_bank.find(*row.bank_address(edition, mode));
    const int count = worksheet::pass_unit(row, bank).item_count();
    if (state.queue.empty()) context.t2.clear_pane();
    context.t2.append_line(queue_listing_line(row, edition, mode, count));
    state.queue.append(contributor_name(row), count, edition);
    context.display.set_count_label(worksheet::count_label_text(state.queue.item_sum()));
    context.display.replace_status(queue_status);
    shell::play_cue(context.cues, QStringLiteral("add_super_chuti.wav"), platform::CueRule::obeys_mute, state.options);
}

}  // namespace super
