// A second open program for the tests of the super build's lock: queues units by their right
// clicks and presses 超 级 出 题 in the output folder the test names, offscreen.
//
//   super_build_process OUT DATA TITLE UNIT[,UNIT…] WAIT_MS [--hold]
//
// Prints "pressing" just before the build; with --hold, prints "holding" once the contributors of
// the first sheet pass have written the intermediate files and waits there for a line on standard
// input. Prints "status: " and the status text at the end.

#include "recording_display.h"

#include "preview_pane.h"
#include "queue_handler.h"
#include "super_build.h"

#include "bank_file_loader.h"

#include <QApplication>

#include <cstdio>

namespace {

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

void hold_in_first_pass(int page) {
    if (page != 1) return;
    say("holding");
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) std::fputs("super_build_process: no line to go on\n", stderr);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 6) {
        std::fputs("usage: super_build_process OUT DATA TITLE UNIT[,UNIT…] WAIT_MS [--hold]\n", stderr);
        return 2;
    }
    const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    worksheet::GeneratorState state;
    state.output_folder = arguments[1];
    state.data_folder = arguments[2];
    state.options.var_biaoti_chaojichuti = arguments[3];
    RecordingDisplay display;
    shell::PreviewPane pane;
    worksheet::RandomGenerator random{5};
    super::SuperContext context{banks, state, display, pane, nullptr, random, nullptr};
    if (arguments.contains(QStringLiteral("--hold"))) context.after_contributors = hold_in_first_pass;
    context.lock_wait = std::chrono::milliseconds(arguments[5].toInt());
    for (const QString& unit : arguments[4].split(QLatin1Char(','))) {
        const worksheet::UnitTableRow* row = worksheet::find_unit_row(unit);
        if (!row) {
            std::fprintf(stderr, "super_build_process: no unit %s\n", unit.toUtf8().constData());
            return 2;
        }
        super::append_unit(*row, context);
    }
    say("pressing");
    super::super_chuti_start(context);
    std::printf("status: %s\n", display.status.toUtf8().constData());
    return 0;
}
