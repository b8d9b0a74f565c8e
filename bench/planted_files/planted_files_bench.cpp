// What hostile files at the names of the program's pictures and icons cost, offscreen. The files
// PLANTED describes (see planted_places.h; unset: none, the shipped files) are written into a copy
// of the shipped folders after a first start, and each benchmark times one step from a state
// where only that step remains:
//   a second start, until the main window is exposed;
//   opening the 数学广告 window by its toolbar button (shuxue_guanggao.png, tvn_kousuanchutiqi.ico)
//   or the instructions window 使用说明书 (shuomingtujie.png, shuomingshu.ico), until it is
//   exposed, over the exposed main window;
//   the unit build of one unit button with 打印预览 off, which shows the placeholder picture
//   print_preview.png in the preview pane.

#include "bench_folders.h"
#include "benchmark_run.h"
#include "headless_devices.h"
#include "planted_places.h"
#include "spooler_printers.h"
#include "timed_start.h"

#include "instructions_window.h"
#include "unit_member_table.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <malloc.h>
#include <memory>
#include <optional>

namespace {

using bench::BenchFolders;

QString planted_label(const std::vector<bench::Planting>& plantings, const QStringList& notes) {
    QStringList parts;
    for (std::size_t index = 0; index < plantings.size(); ++index) {
        const QString note = notes[qsizetype(index)];
        parts.push_back(plantings[index].kind.spec + u'@' + plantings[index].place +
                        (note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(note)));
    }
    return parts.isEmpty() ? QStringLiteral("shipped") : parts.join(QStringLiteral("; "));
}

// Writing a planted file may take a hundred megabytes; once the heap has handed back what the
// writing freed, the process's peak resident memory, which the scripts report, counts from here.
void forget_peak_memory() {
    malloc_trim(0);
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    if (clear_refs.open(QIODevice::WriteOnly)) clear_refs.write("5");
}

// Plants PLANTED's files into `folders` and names them in the label, then forgets the memory the
// planting took. False, with the state's
// error, when PLANTED does not parse or a file cannot be planted.
bool plant_configured_files(const shell::ShellFolders& folders, benchmark::State& state) {
    const std::optional<std::vector<bench::Planting>> plantings = bench::parse_plantings(qEnvironmentVariable("PLANTED"));
    if (!plantings) {
        state.SkipWithError(("PLANTED is not KIND[,PARAMS]@PLACE[;KIND[,PARAMS]@PLACE...], a KIND one of\n" +
                             bench::planted_kinds_usage())
                                .toStdString()
                                .c_str());
        return false;
    }
    try {
        state.SetLabel(planted_label(*plantings, bench::plant(*plantings, folders)).toStdString());
        forget_peak_memory();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return false;
    }
    return true;
}

// A second start on the folders with PLANTED's files, its main window exposed. Null, with the
// state's error, when the files cannot be planted or the start-up stopped.
std::unique_ptr<app::ProgramStartup> started_with_planted_files(const BenchFolders& bench, benchmark::State& state) {
    bench::start_once(bench.folders());
    if (!plant_configured_files(bench.folders(), state)) return nullptr;
    auto startup = std::make_unique<app::ProgramStartup>(app::program_inputs(bench.folders()));
    if (!startup->start()) {
        state.SkipWithError("start-up stopped");
        return nullptr;
    }
    startup->main_window().show();
    if (!bench::wait_until_exposed(startup->main_window(), state)) return nullptr;
    return startup;
}

// Times `open` until the window it opens is exposed; closing the window is not timed.
void time_window_opening(benchmark::State& state, const std::function<QWidget*()>& open) {
    for (auto _ : state) {
        QWidget* window = open();
        if (!window) {
            state.SkipWithError("no window opened");
            break;
        }
        const bool exposed = bench::wait_until_exposed(*window, state);
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
        if (!exposed) break;
    }
}

void BM_SecondStartWithPlantedFiles(benchmark::State& state) {
    BenchFolders bench;
    bench::start_once(bench.folders());
    if (!plant_configured_files(bench.folders(), state)) return;
    for (auto _ : state) {
        if (!bench::timed_start(bench.folders(), state)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SecondStartWithPlantedFiles)->Unit(benchmark::kMillisecond);

void BM_OpenShuxueGuanggaoWindowWithPlantedFiles(benchmark::State& state) {
    BenchFolders bench;
    const std::unique_ptr<app::ProgramStartup> startup = started_with_planted_files(bench, state);
    if (!startup) return;
    app::MainWindow& main_window = startup->main_window();
    auto* button = main_window.findChild<QPushButton*>(QStringLiteral("b_shuxue_guanggao"));
    time_window_opening(state, [&]() -> QWidget* {
        if (!button) return nullptr;
        button->click();
        return main_window.findChild<QWidget*>(QStringLiteral("shuxue_guanggao_window"));
    });
}
BENCHMARK(BM_OpenShuxueGuanggaoWindowWithPlantedFiles)->Unit(benchmark::kMillisecond);

void BM_OpenInstructionsWindowWithPlantedFiles(benchmark::State& state) {
    BenchFolders bench;
    const std::unique_ptr<app::ProgramStartup> startup = started_with_planted_files(bench, state);
    if (!startup) return;
    time_window_opening(state, [&] {
        return shell::open_instructions_window(&startup->main_window(), bench.folders().data_folder());
    });
}
BENCHMARK(BM_OpenInstructionsWindowWithPlantedFiles)->Unit(benchmark::kMillisecond);

// The build ends when the pane has drawn the placeholder picture.
void BM_UnitBuildWithPlantedFiles(benchmark::State& state) {
    BenchFolders bench;
    const std::unique_ptr<app::ProgramStartup> startup = started_with_planted_files(bench, state);
    if (!startup) return;
    app::MainWindow& main_window = startup->main_window();
    main_window.state().options.var_print_preview = 0;
    const worksheet::UnitTableRow& row = *worksheet::find_unit_row(QStringLiteral("grade_6_down_unit_1_8"));
    for (auto _ : state) {
        main_window.state().readyfor_print.clear();
        main_window.run_unit(row);
        QCoreApplication::processEvents();
        if (main_window.state().readyfor_print.isEmpty()) {
            state.SkipWithError(("the unit build failed: " + main_window.status_box().toPlainText()).toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_UnitBuildWithPlantedFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::use_headless_devices();
    QApplication application(argc, argv);
    return bench::run_benchmarks(argc, argv);
}
