// Start-up until the main window is first shown, offscreen: a second start (marker present) and
// a first run of the version (defaults, marker and welcome picture written).

#include "benchmark_run.h"
#include "headless_devices.h"
#include "spooler_printers.h"
#include "version_marker.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A working folder with a copy of the data folder and the icon, and an output folder.
class BenchFolders {
public:
    BenchFolders() {
        folders_.working_folder = root_.filePath(QStringLiteral("working"));
        folders_.output_folder = root_.filePath(QStringLiteral("英语题"));
        const QString from = QStringLiteral(SOURCE_DATA_FOLDER);
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            const QString target = QDir(folders_.data_folder()).filePath(QDir(from).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
        QFile::copy(QStringLiteral(SOURCE_WINDOW_ICON), folders_.window_icon_file());
    }
    const shell::ShellFolders& folders() const { return folders_; }

private:
    QTemporaryDir root_;
    shell::ShellFolders folders_;
};

// Times the start until the window is exposed; closing it afterwards is not timed.
bool timed_start(const shell::ShellFolders& folders, benchmark::State& state) {
    auto startup = std::make_unique<app::ProgramStartup>(app::program_inputs(folders));
    const bool started = startup->start();
    if (started) {
        startup->main_window().show();
        if (!QTest::qWaitForWindowExposed(&startup->main_window())) state.SkipWithError("window not exposed");
        QCoreApplication::processEvents();
    } else {
        state.SkipWithError("start-up stopped");
    }
    state.PauseTiming();
    startup.reset();
    return started;
}

void BM_SecondStart(benchmark::State& state) {
    BenchFolders bench;
    app::ProgramStartup(app::program_inputs(bench.folders())).start();
    for (auto _ : state) {
        if (!timed_start(bench.folders(), state)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SecondStart)->Unit(benchmark::kMillisecond);

void BM_FirstRunOfTheVersion(benchmark::State& state) {
    BenchFolders bench;
    for (auto _ : state) {
        if (!timed_start(bench.folders(), state)) break;
        QFile::remove(QDir(bench.folders().output_folder).filePath(shell::version_marker_name()));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRunOfTheVersion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::use_headless_devices();
    QApplication application(argc, argv);
    return bench::run_benchmarks(argc, argv);
}
