// Runs the unit operation of one table entry, as its unit button does, offscreen, and reports the
// status text and the median wall time of the builds. With --visible the same builds run once
// more with 显示Excel ticked, and both medians are reported side by side.
//
//   build_bench --out DIR --entry NAME [--edition 译林版|人教版（PEP）] [--mode MODE] [--sheets N]
//               [--answers] [--preview] [--no-borders] [--font TEXT] [--column-width TEXT]
//               [--row-height TEXT] [--repeat R] [--visible] [--print]

#include "bank_file_loader.h"
#include "print_last_workbook.h"
#include "unit_operation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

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
        {"font", "Font-size text.", "TEXT", QStringLiteral("字号：标准")},
        {"column-width", "Column width text.", "TEXT", "43"},
        {"row-height", "Row height text.", "TEXT", "24.8"},
        {"repeat", "Number of builds.", "R", "1"},
        {"visible", "Also time the builds with the spreadsheet window shown."},
        {"print", "Print the last workbook afterwards."},
    });
}

worksheet::GeneratorState state_from(const QCommandLineParser& parser) {
    worksheet::GeneratorState state;
    state.output_folder = parser.value("out");
    state.data_folder = QDir::currentPath() + QStringLiteral("/系统文件");
    state.options.var_jiaocai_banben = parser.value("edition");
    state.options.var_english = parser.value("mode");
    state.options.var = parser.value("sheets").toInt();
    state.options.var_daan = parser.isSet("answers") ? 1 : 0;
    state.options.var_print_preview = parser.isSet("preview") ? 1 : 0;
    state.options.var_xianshi_biankuang = parser.isSet("no-borders") ? 0 : 1;
    state.options.zihao_xialakuang = parser.value("font");
    state.sizes.putongtixing_column_width = parser.value("column-width");
    state.sizes.putongtixing_row_height = parser.value("row-height");
    return state;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median wall time of `repeat` runs of the unit operation, in milliseconds.
double timed_builds(const worksheet::UnitTableRow& row, worksheet::UnitOperationContext& context, int repeat) {
    std::vector<double> times;
    for (int i = 0; i < repeat; ++i) {
        QElapsedTimer timer;
        timer.start();
        worksheet::run_unit_operation(row, context);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

bool failed(const StatusDisplay& display) { return display.status.contains(QStringLiteral("失败")); }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    add_options(parser);
    parser.process(application);
    const worksheet::UnitTableRow* row = worksheet::find_unit_row(parser.value("entry"));
    if (!row || parser.value("out").isEmpty()) {
        std::fprintf(stderr, "build_bench: --out DIR and a known --entry NAME are needed\n");
        return 2;
    }
    QDir().mkpath(parser.value("out"));
    const bank::QuestionBank question_bank = bank::load_question_bank(bank::builtin_bank_folder());
    worksheet::GeneratorState state = state_from(parser);
    StatusDisplay display;
    worksheet::UnitOperationContext context{question_bank, state, display, nullptr, worksheet::process_random_generator()};
    const int repeat = std::max(1, parser.value("repeat").toInt());
    const double hidden_ms = timed_builds(*row, context, repeat);
    bool built = !state.readyfor_print.isEmpty() && !failed(display);
    std::optional<double> visible_ms;
    if (built && parser.isSet("visible")) {
        state.options.var_excel_xianshi = 1;
        state.readyfor_print.clear();
        visible_ms = timed_builds(*row, context, repeat);
        built = !state.readyfor_print.isEmpty() && !failed(display);
    }
    if (built && parser.isSet("print")) {
        QElapsedTimer timer;
        timer.start();
        worksheet::daying(state, display, nullptr);
        std::printf("print ms: %.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("status: %s\n", display.status.toUtf8().constData());
    std::printf("build ms: %.1f\n", hidden_ms);
    if (visible_ms) {
        std::printf("visible build ms: %.1f\n", *visible_ms);
        std::printf("visible / hidden: %.2f\n", *visible_ms / hidden_ms);
    }
    return built && !failed(display) ? 0 : 1;
}
