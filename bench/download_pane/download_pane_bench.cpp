// What pressing the download button costs the pane, shown and laid out: the largest deployment
// the reader takes (100 entries of 20 lines), and one entry of 209 000 lines, which fits in 1 MB
// and was once taken whole.

#include "benchmark_run.h"
#include "download_pane.h"
#include "headless_devices.h"
#include "preview_pane.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

std::vector<shell::DownloadEntry> entries(int count, int lines) {
    std::vector<shell::DownloadEntry> made;
    for (int entry = 0; entry < count; ++entry) {
        QStringList entry_lines;
        for (int line = 0; line < lines; ++line) entry_lines << QStringLiteral("链接：https://share.example/%1").arg(line);
        made.push_back({QStringLiteral("WPS Office %1").arg(entry), entry_lines});
    }
    return made;
}

void BM_DownloadPane(benchmark::State& state) {
    const std::vector<shell::DownloadEntry> shown = entries(int(state.range(0)), int(state.range(1)));
    shell::PreviewPane pane;
    pane.resize(400, 600);
    pane.show();
    for (auto _ : state) {
        shell::show_download_pane(pane, shown);
        QApplication::processEvents();
        benchmark::DoNotOptimize(pane.document()->size());
    }
    // A heading per entry, its lines and an empty line between two entries.
    const int shown_lines = int(state.range(0)) * (int(state.range(1)) + 2) - 1;
    if (pane.line_count() != shown_lines) state.SkipWithError("the pane does not show every line");
}

}  // namespace

BENCHMARK(BM_DownloadPane)->Args({100, 20})->Args({1, 209000})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::use_headless_devices();
    QApplication application(argc, argv);
    return bench::run_benchmarks(argc, argv);
}
