#include "unit_operation.h"

#include "item_builder.h"
#include "semester_merge.h"
#include "sheet_layout.h"
#include "workbook_lifecycle.h"
#include "workbook_naming.h"

#include "cue_player.h"

#include <optional>
#include <new>
#include <stdexcept>

namespace worksheet {

namespace {

// Steps 2 to 10: returns the workbook path once the file is saved.
QString build_and_save(const UnitTableRow& row, bank::Edition edition, Mode mode, const bank::Bank& bank,
                       UnitOperationContext& context) {
    GeneratorState& state = context.state;
    WorkbookLifecycle build(state);
    const int sheet_passes = state.options.var;
    const SheetKind kind = mode == Mode::liancichengju ? SheetKind::sentence : SheetKind::word;
    const QString timu_name = row.title(edition, mode);
    const LayoutOptions options = layout_options(state);
    const bool answers = state.options.var_daan == 1 && mode_has_answers(mode);
    int tishu = 0;
    for (int page = 1; page <= sheet_passes; ++page) {
        const UnitItems items = item_builder(pass_unit(row, bank), mode, context.random);
        tishu = items.tishu;
        sheet_layout(build.workbook(), items.all_questions, page, kind, SheetRole::question, timu_name, options);
        if (answers)
            sheet_layout(build.workbook(), items.all_questions_answer, page, kind, SheetRole::answer, timu_name, options);
    }
    build.finish(state);
    const QString path = workbook_path(state.output_folder, workbook_name(row, edition, mode, tishu));
    build.save_close_quit(path, context.display);
    return path;
}

}  // namespace

std::optional<QString> unit_refusal(const UnitTableRow& row, bank::Edition edition, Mode mode,
                                    const bank::QuestionBank& question_bank) {
    const QString grade = row.grade_word() + QStringLiteral("年级");
    const QString edition_name = bank::edition_text(edition);
    if (mode == Mode::liancichengju && !question_bank.has_sentences(edition, row.grade))
        return edition_name + grade + QStringLiteral("没有连词成句题目，请选择其他题型。");
    const auto address = row.bank_address(edition, mode);
    const bank::Bank* bank = address ? question_bank.find(*address) : nullptr;
    if (!bank || !bank->has_unit(row.danyuanshu) || !row.offered_by(edition))
        return edition_name + grade + QStringLiteral("没有这个单元，请选择其他单元。");
    return std::nullopt;
}

bank::BankUnit pass_unit(const UnitTableRow& row, const bank::Bank& bank) {
    if (row.whole_semester) return *semester_merge(bank).unit_at(0);
    return *bank.unit_at(row.danyuanshu);
}

LayoutOptions layout_options(const GeneratorState& state) {
    return {state.options.zihao_xialakuang, state.options.var_xianshi_biankuang, state.sizes.putongtixing_column_width,
            state.sizes.putongtixing_row_height};
}

QString failure_status(const std::exception& error) {
    // The teacher reads the engine's Chinese reason; other failures say what they are.
    if (const auto* engine = dynamic_cast<const spreadsheet::EngineError*>(&error))
        return QStringLiteral("生成失败：") + engine->chinese_reason();
    if (dynamic_cast<const std::bad_alloc*>(&error)) return QStringLiteral("生成失败：内存不足");
    return QStringLiteral("生成失败：") + QString::fromUtf8(error.what());
}

bank::Edition current_edition(const GenerationOptions& options) {
    return bank::edition_from_text(options.var_jiaocai_banben).value_or(bank::Edition::yilin);
}

void run_unit_operation(const UnitTableRow& row, UnitOperationContext& context) {
    GeneratorState& state = context.state;
    state.queue.clear();
    context.display.set_count_label(count_label_text(state.queue.item_sum()));

    const bank::Edition edition = current_edition(state.options);
    const Mode mode = mode_from_text(state.options.var_english).value_or(Mode::chinese);
    if (const auto refused = unit_refusal(row, edition, mode, context.question_bank)) {
        context.display.replace_status(*refused);
        return;
    }
    const bank::Bank& bank = *context.question_bank.find(*row.bank_address(edition, mode));
    try {
        const QString path = build_and_save(row, edition, mode, bank, context);
        context.display.replace_status(generated_file_status(path));
        state.readyfor_print = path;
    } catch (const std::exception& error) {
        context.display.replace_status(failure_status(error));
        return;
    }
    if (context.cues) context.cues->play(QStringLiteral("page_2.wav"), platform::CueRule::obeys_mute, state.options.var_jingyin == 1);
}

}  // namespace worksheet
