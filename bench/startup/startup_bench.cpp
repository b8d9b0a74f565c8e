// Start-up until the main window is first shown, offscreen: a second start (marker present), a
// first run of the version (defaults, marker and welcome picture written), and a second start with
// the resources pane's pictures that STARTUP_BENCH_RESOURCE_PICTURES describes (see
// resource_pictures.h; unset: ten bundles of the shipped pictures' size), and a second start with
// the window icon that STARTUP_BENCH_WINDOW_ICON describes (see window_icons.h; unset: the shipped
// icon).

#include "bench_folders.h"
#include "benchmark_run.h"
#include "headless_devices.h"
#include "resource_pictures.h"
#include "timed_start.h"
#include "version_marker.h"
#include "window_icons.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <optional>

namespace {

using bench::BenchFolders;
using bench::start_once;
using bench::timed_start;

void BM_SecondStart(benchmark::State& state) {
    BenchFolders bench;
    start_once(bench.folders());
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

std::optional<bench::ResourcePictures> configured_resource_pictures() {
    const QString shape = qEnvironmentVariable("STARTUP_BENCH_RESOURCE_PICTURES");
    if (shape.isEmpty()) return bench::ResourcePictures{};
    return bench::parse_resource_pictures(shape);
}

// The first start, which writes the marker, runs before the pictures are written, so that the
// process's peak memory is that of one start with them.
void BM_SecondStartWithResourcePictures(benchmark::State& state) {
    const std::optional<bench::ResourcePictures> pictures = configured_resource_pictures();
    if (!pictures) {
        state.SkipWithError("STARTUP_BENCH_RESOURCE_PICTURES is not WIDTHxHEIGHT,BITS,BUNDLES[,flat][,notes=N]");
        return;
    }
    BenchFolders bench;
    start_once(bench.folders());
    bench::write_resource_pictures(bench.folders().data_folder(), *pictures);
    state.SetLabel(QStringLiteral("%1x%2,%3,%4%5,notes=%6")
                       .arg(pictures->size.width())
                       .arg(pictures->size.height())
                       .arg(pictures->bits)
                       .arg(pictures->bundles)
                       .arg(pictures->noise ? "" : ",flat")
                       .arg(pictures->notes)
                       .toStdString());
    for (auto _ : state) {
        if (!timed_start(bench.folders(), state)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SecondStartWithResourcePictures)->Unit(benchmark::kMillisecond);

// The first start, which writes the marker, runs with the shipped icon, as above.
void BM_SecondStartWithWindowIcon(benchmark::State& state) {
    const QString shape = qEnvironmentVariable("STARTUP_BENCH_WINDOW_ICON");
    const std::optional<bench::WindowIcon> icon =
        shape.isEmpty() ? std::nullopt : bench::parse_window_icon(shape);
    if (!shape.isEmpty() && !icon) {
        state.SkipWithError("STARTUP_BENCH_WINDOW_ICON is not IMAGES,WIDTHxHEIGHT[,notes=N]");
        return;
    }
    BenchFolders bench;
    start_once(bench.folders());
    if (icon) bench::write_window_icon(bench.folders().window_icon_file(), *icon);
    state.SetLabel(shape.isEmpty() ? "shipped" : shape.toStdString());
    for (auto _ : state) {
        if (!timed_start(bench.folders(), state)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SecondStartWithWindowIcon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::use_headless_devices();
    QApplication application(argc, argv);
    return bench::run_benchmarks(argc, argv);
}
