// Runs the unit operation of one table entry, as its unit button does, or the super build of the
// units queued by their right clicks, offscreen, and reports the status text, the median wall time
// of the builds and that time per saved item. With --visible the same builds run once more with
// 显示Excel ticked, and both medians are reported side by side.
//
//   build_bench --out DIR (--entry NAME | --super [EDITION:]NAME,[EDITION:]NAME,… [--title T]
//               [--shuffle]) [--edition 译林版|人教版（PEP）] [--mode MODE] [--sheets N]
//               [--answers] [--preview] [--no-borders] [--font SIZE] [--column-width TEXT]
//               [--row-height TEXT] [--repeat R] [--seed S] [--visible] [--print]
//
// SIZE is an entry of the font-size list (字号：标准, 字号：中号, 字号：大号) or its short name
// (标准, 中号, 大号); N is a sheet count from 1 to 100. Other values are refused. With --seed the
// builds draw from a generator seeded with S, so that two runs save the same workbooks.

#include "bank_file_loader.h"
#include "headless_devices.h"
#include "font_size_list.h"
#include "print_last_workbook.h"
#include "unit_operation.h"

#include "preview_pane.h"
#include "queue_handler.h"
#include "super_build.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <optional>
#include <cstdio>

namespace {

struct StatusDisplay : worksheet::BuildDisplay {
    QString status;
    void replace_status(const QString& text) override { status = text; }
    void append_status(const QString& text) override { status += text; }
    void show_preview_picture(const QImage&) override {}
    void set_count_label(const QString&) override {}
};

void add_options(QCommandLineParser& parser) {
    parser.addOptions({
        {"out", "Output folder.", "DIR"},
        {"entry", "Table entry, e.g. grade_6_up_unit_1_8.", "NAME"},
        {"edition", "译林版 or 人教版（PEP）.", "EDITION", QStringLiteral("译林版")},
        {"mode", "Exercise mode.", "MODE", QStringLiteral("中文")},
        {"sheets", "Sheet count.", "N", "1"},
        {"answers", "Answer sheets."},
        {"preview", "Preview picture."},
        {"no-borders", "No borders."},
        {"font", "Font size: 字号：标准, 字号：中号, 字号：大号 or 标准, 中号, 大号.", "SIZE", QStringLiteral("字号：标准")},
        {"column-width", "Column width text.", "TEXT", "43"},
        {"row-height", "Row height text.", "TEXT", "24.8"},
        {"repeat", "Number of builds.", "R", "1"},
        {"seed", "Seed of the random generator (default: from the system).", "S"},
        {"visible", "Also time the builds with the spreadsheet window shown."},
        {"print", "Print the last workbook afterwards."},
        {"super", "Queue these entries and build the super worksheet.", "[EDITION:]NAME,…"},
        {"title", "Super worksheet title.", "T", QStringLiteral("超级出题")},
        {"shuffle", "Shuffle the super worksheet's items (打乱)."},
    });
}

constexpr int max_sheets = 100;

// The sheet count --sheets names: a whole number from 1 to max_sheets.
std::optional<int> sheet_count(const QString& text) {
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || count < 1 || count > max_sheets) return std::nullopt;
    return count;
}

// Why the options cannot make a build; nullopt when they can.
std::optional<QString> option_refusal(const QCommandLineParser& parser) {
    if (!worksheet::font_size_entry(parser.value("font")))
        return QStringLiteral("--font takes %1 or 标准, 中号, 大号, not \"%2\"")
            .arg(worksheet::font_size_entries().join(QStringLiteral(", ")), parser.value("font"));
    if (!sheet_count(parser.value("sheets")))
        return QStringLiteral("--sheets takes a whole number from 1 to %1, not \"%2\"")
            .arg(max_sheets)
            .arg(parser.value("sheets"));
    return std::nullopt;
}

// Reads options that option_refusal accepted.
worksheet::GeneratorState state_from(const QCommandLineParser& parser) {
    worksheet::GeneratorState state;
    state.output_folder = parser.value("out");
    state.data_folder = QStringLiteral(SOURCE_DATA_FOLDER);
    state.options.var_jiaocai_banben = parser.value("edition");
    state.options.var_english = parser.value("mode");
    state.options.var = *sheet_count(parser.value("sheets"));
    state.options.var_daan = parser.isSet("answers") ? 1 : 0;
    state.options.var_print_preview = parser.isSet("preview") ? 1 : 0;
    state.options.var_xianshi_biankuang = parser.isSet("no-borders") ? 0 : 1;
    state.options.zihao_xialakuang = *worksheet::font_size_entry(parser.value("font"));
    state.sizes.putongtixing_column_width = parser.value("column-width");
    state.sizes.putongtixing_row_height = parser.value("row-height");
    state.options.var_biaoti_chaojichuti = parser.value("title");
    state.options.var_daluantimu = parser.isSet("shuffle") ? 1 : 0;
    return state;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One table entry to queue, with the edition its right click happens in.
struct QueuedEntry {
    const worksheet::UnitTableRow* row;
    QString edition;
};

std::optional<std::vector<QueuedEntry>> queued_entries(const QString& list, const QString& default_edition) {
    std::vector<QueuedEntry> entries;
    for (const QString& item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype colon = item.lastIndexOf(QLatin1Char(':'));
        const QString edition = colon < 0 ? default_edition : item.left(colon);
        const worksheet::UnitTableRow* row = worksheet::find_unit_row(item.mid(colon + 1));
        if (!row || !bank::edition_from_text(edition)) return std::nullopt;
        entries.push_back({row, edition});
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

// The items one build saves: the count of every sheet, question and answer sheets alike.
int saved_items(const worksheet::GeneratorState& state, int items_per_sheet) {
    const bool answers = state.options.var_daan == 1 &&
                         worksheet::mode_has_answers(super::current_mode(state.options));
    return items_per_sheet * state.options.var * (answers ? 2 : 1);
}

int unit_items(const worksheet::UnitTableRow& row, const worksheet::GeneratorState& state,
               const bank::QuestionBank& question_bank) {
    const auto address = row.bank_address(worksheet::current_edition(state.options), super::current_mode(state.options));
    const bank::Bank* bank = address ? question_bank.find(*address) : nullptr;
    return bank && bank->has_unit(row.danyuanshu) ? worksheet::pass_unit(row, *bank).item_count() : 0;
}

// Queues the entries by their right clicks; returns the total on the count label.
int queue_entries(const std::vector<QueuedEntry>& entries, super::SuperContext& context, const QString& edition) {
    for (const QueuedEntry& entry : entries) {
        context.state.options.var_jiaocai_banben = entry.edition;
        super::append_unit(*entry.row, context);
    }
    context.state.options.var_jiaocai_banben = edition;
    return context.state.queue.item_sum();
}

}  // namespace

int main(int argc, char** argv) {
    bench::use_headless_devices();
    QApplication application(argc, argv);
    QCommandLineParser parser;
    add_options(parser);
    parser.process(application);
    const worksheet::UnitTableRow* row = worksheet::find_unit_row(parser.value("entry"));
    const auto entries = queued_entries(parser.value("super"), parser.value("edition"));
    if ((!row && !entries) || parser.value("out").isEmpty()) {
        std::fprintf(stderr, "build_bench: --out DIR and a known --entry NAME or --super NAME,… are needed\n");
        return 2;
    }
    if (const auto refused = option_refusal(parser)) {
        std::fprintf(stderr, "build_bench: %s\n", refused->toUtf8().constData());
        return 2;
    }
    QDir().mkpath(parser.value("out"));
    const bank::QuestionBank question_bank = bank::load_question_bank(bank::builtin_bank_folder());
    worksheet::GeneratorState state = state_from(parser);
    StatusDisplay display;
    shell::PreviewPane pane;
    worksheet::RandomGenerator seeded(parser.value("seed").toULongLong());
    worksheet::RandomGenerator& random = parser.isSet("seed") ? seeded : worksheet::process_random_generator();
    worksheet::UnitOperationContext context{question_bank, state, display, nullptr, random};
    super::SuperContext super_context{question_bank, state, display, pane, nullptr, random, nullptr};
    int items = 0;
    const int repeat = std::max(1, parser.value("repeat").toInt());
    // The median wall time of `repeat` builds, in milliseconds.
    const auto timed_builds = [&] {
        std::vector<double> times;
        for (int i = 0; i < repeat; ++i) {
            const int per_sheet = entries ? queue_entries(*entries, super_context, parser.value("edition"))
                                          : unit_items(*row, state, question_bank);
            items = saved_items(state, per_sheet);
            QElapsedTimer timer;
            timer.start();
            if (entries)
                super::super_chuti_start(super_context);
            else
                worksheet::run_unit_operation(*row, context);
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        return median(times);
    };
    const auto failed = [&] { return display.status.contains(QStringLiteral("失败")); };
    const double hidden_ms = timed_builds();
    bool built = !state.readyfor_print.isEmpty() && !failed();
    std::optional<double> visible_ms;
    if (built && parser.isSet("visible")) {
        state.options.var_excel_xianshi = 1;
        state.readyfor_print.clear();
        visible_ms = timed_builds();
        built = !state.readyfor_print.isEmpty() && !failed();
    }
    if (built && parser.isSet("print")) {
        QElapsedTimer timer;
        timer.start();
        worksheet::daying(state, display, nullptr);
        std::printf("print ms: %.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("status: %s\n", display.status.toUtf8().constData());
    std::printf("saved items: %d\n", items);
    std::printf("build ms: %.1f\n", hidden_ms);
    if (items > 0) std::printf("us per saved item: %.2f\n", hidden_ms * 1000.0 / items);
    if (visible_ms) {
        std::printf("visible build ms: %.1f\n", *visible_ms);
        std::printf("visible / hidden: %.2f\n", *visible_ms / hidden_ms);
    }
    return built ? 0 : 1;
}
