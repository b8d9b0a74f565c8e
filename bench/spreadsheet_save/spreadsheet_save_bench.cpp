// What a teacher waits for in the engine when a build makes its largest workbook: laying it out
// through the object model, saving it, and opening it again for printing; beside zlib deflating
// the same XML at the level the save uses, the floor any .xlsx writer stands on.
#include "benchmark_run.h"
#include "headless_devices.h"
#include "largest_workbook.h"
#include "xml_parts_of.h"
#include "xlsx/xlsx_reader.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace spreadsheet::bench {
namespace {

struct SavedLargest {
    QTemporaryDir folder;
    QString file;
    SavedLargest() {
        auto application = Application::start(Application::Visibility::hidden);
        Workbook& workbook = application->add_workbook();
        build_largest_workbook(workbook);
        file = workbook.save_as(folder.filePath(QStringLiteral("largest")));
    }
};

const SavedLargest& saved_largest() {
    static const SavedLargest saved;
    return saved;
}

void BM_BuildThroughObjectModel(benchmark::State& state) {
    for (auto _ : state) {
        auto application = Application::start(Application::Visibility::hidden);
        build_largest_workbook(application->add_workbook());
        benchmark::DoNotOptimize(application.get());
    }
}
BENCHMARK(BM_BuildThroughObjectModel)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    auto application = Application::start(Application::Visibility::hidden);
    Workbook& workbook = application->add_workbook();
    build_largest_workbook(workbook);
    QTemporaryDir folder;
    for (auto _ : state) benchmark::DoNotOptimize(workbook.save_as(folder.filePath(QStringLiteral("largest"))));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_BuildAndSave(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state) {
        auto application = Application::start(Application::Visibility::hidden);
        Workbook& workbook = application->add_workbook();
        build_largest_workbook(workbook);
        workbook.save_as(folder.filePath(QStringLiteral("largest")));
        workbook.close();
        application->quit();
    }
}
BENCHMARK(BM_BuildAndSave)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state) {
    const QString file = saved_largest().file;
    for (auto _ : state) benchmark::DoNotOptimize(open_xlsx(file).data.sheets.size());
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_DeflateSameXml(benchmark::State& state) {
    const auto parts = xml_parts_of(saved_largest().file);
    size_t xml_bytes = 0;
    for (const auto& part : parts) xml_bytes += part.size();
    std::vector<Bytef> output;
    for (auto _ : state) {
        for (const auto& part : parts) {
            uLongf size = compressBound(uLong(part.size()));
            output.resize(size);
            compress2(output.data(), &size, reinterpret_cast<const Bytef*>(part.data()), uLong(part.size()),
                      Z_DEFAULT_COMPRESSION);
            benchmark::DoNotOptimize(output.data());
        }
    }
    state.counters["xml_bytes"] = double(xml_bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(xml_bytes));
}
BENCHMARK(BM_DeflateSameXml)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spreadsheet::bench

// Laying out wrapped cells measures their text, which needs a Qt GUI application.
int main(int argc, char** argv) {
    bench::use_headless_devices();
    QGuiApplication application(argc, argv);
    return bench::run_benchmarks(argc, argv);
}
