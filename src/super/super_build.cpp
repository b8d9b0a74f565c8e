#include "super_build.h"

#include "contributor.h"
#include "queue_handler.h"
#include "super_build_lock.h"
#include "title_check.h"

#include "cue_use.h"
#include "instructions_window.h"
#include "message_box.h"
#include "sheet_layout.h"
#include "unit_operation.h"
#include "workbook_lifecycle.h"
#include "workbook_naming.h"

#include <algorithm>
#include <numeric>

namespace super {

namespace {

const QString super_answer_heading = QStringLiteral("答 案");

std::vector<QueuedUnit> queued_units(const SuperContext& context) {
    const worksheet::SuperQueue& queue = context.state.queue;
    const bank::Edition in_force = worksheet::current_edition(context.state.options);
    std::vector<QueuedUnit> units;
    for (qsizetype i = 0; i < queue.super_chuti_list.size(); ++i) {
        const worksheet::UnitTableRow* row = contributor_row(queue.super_chuti_list[i]);
        if (!row) throw std::runtime_error("未知的题型 " + queue.super_chuti_list[i].toStdString());
        const auto index = static_cast<std::size_t>(i);
        units.push_back({row, index < queue.queued_editions.size() ? queue.queued_editions[index] : in_force});
    }
    return units;
}

struct SheetItems {
    QStringList questions;
    QStringList answers;
};

// One sheet pass: every contributor in queue order, then both files read back and deleted.
SheetItems sheet_pass(const std::vector<QueuedUnit>& units, worksheet::Mode mode, int page, SuperContext& context,
                      const IntermediateFiles& files) {
    for (const QueuedUnit& unit : units)
        super_contributor(unit, mode, context.question_bank, context.random, files);
    if (context.after_contributors) context.after_contributors(page);
    SheetItems items{files.take_questions(mode), files.take_answers(mode)};
    if (context.state.options.var_daluantimu == 1) shuffle_together(items.questions, items.answers, context.random);
    return items;
}

// Builds every pass, saves, and shows the picture; returns the saved workbook's path.
QString build_and_save(const QString& title, SuperContext& context, const IntermediateFiles& files) {
    worksheet::GeneratorState& state = context.state;
    const worksheet::Mode mode = current_mode(state.options);
    const std::vector<QueuedUnit> units = queued_units(context);
    const worksheet::SheetKind kind =
        mode == worksheet::Mode::liancichengju ? worksheet::SheetKind::sentence : worksheet::SheetKind::word;
    const worksheet::LayoutOptions options = worksheet::layout_options(state);
    const bool answers = state.options.var_daan == 1 && worksheet::mode_has_answers(mode);

    worksheet::WorkbookLifecycle build(state);
    qsizetype timu_number = 0;
    for (int page = 1; page <= state.options.var; ++page) {
        const SheetItems items = sheet_pass(units, mode, page, context, files);
        timu_number = items.questions.size();
        worksheet::sheet_layout(build.workbook(), items.questions, page, kind, worksheet::SheetRole::question, title,
                                options);
        if (answers)
            worksheet::sheet_layout(build.workbook(), items.answers, page, kind, worksheet::SheetRole::answer, title,
                                    options, super_answer_heading);
    }
    build.finish(state);
    const QString path =
        worksheet::workbook_path(state.output_folder, super_workbook_name(title, static_cast<int>(timu_number)));
    build.save_close_quit(path, context.display);
    return path;
}

void open_instructions(SuperContext& context) {
    shell::open_instructions_window(context.window, context.state.data_folder);
    shell::play_cue(context.cues, QStringLiteral("page_3.wav"), platform::CueRule::obeys_mute, context.state.options);
}

void reset_queue(SuperContext& context) {
    worksheet::SuperQueue& queue = context.state.queue;
    queue.clear();
    queue.houxuan_list = QStringList{queue.houxuan_list.last()};
    context.display.set_count_label(worksheet::count_label_text(0));
}

}  // namespace

void shuffle_together(QStringList& questions, QStringList& answers, worksheet::RandomGenerator& random) {
    if (answers.isEmpty()) {
        std::shuffle(questions.begin(), questions.end(), random);
        return;
    }
    if (answers.size() != questions.size())
        throw std::runtime_error("题目 " + std::to_string(questions.size()) + " 道，答案却有 " +
                                 std::to_string(answers.size()) + " 条");
    std::vector<qsizetype> order(static_cast<std::size_t>(questions.size()));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    QStringList shuffled_questions, shuffled_answers;
    for (const qsizetype i : order) {
        shuffled_questions << questions[i];
        shuffled_answers << answers[i];
    }
    questions = shuffled_questions;
    answers = shuffled_answers;
}

void super_chuti_start(SuperContext& context) {
    worksheet::GeneratorState& state = context.state;
    if (state.queue.empty()) {
        open_instructions(context);
        return;
    }
    const QString title = state.options.var_biaoti_chaojichuti;
    if (const auto problem = title_problem(title, state.queue.item_sum())) {
        shell::show_information(context.window, QStringLiteral("标题无法用作文件名：") + *problem);
        return;
    }
    const SuperBuildLock lock(state.output_folder, context.lock_wait);
    if (lock.refusal()) {
        context.display.replace_status(*lock.refusal());
        return;
    }
    const IntermediateFiles files(state.output_folder);
    try {
        files.remove_left_over();
        const QString path = build_and_save(title, context, files);
        context.display.replace_status(worksheet::generated_file_status(path));
        state.readyfor_print = path;
    } catch (const std::exception& error) {
        files.remove();
        context.display.replace_status(worksheet::failure_status(error));
        return;
    }
    reset_queue(context);
    shell::play_cue(context.cues, QStringLiteral("page_2.wav"), platform::CueRule::obeys_mute, state.options);
}

}  // namespace super
