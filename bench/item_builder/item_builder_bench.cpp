// Item building for the largest merged semesters, every mode, as a 100-sheet build does it:
// one merge and one build per sheet pass.

#include "bank_file_loader.h"
#include "benchmark_run.h"
#include "item_builder.h"
#include "semester_merge.h"

#include <benchmark/benchmark.h>

namespace {

const bank::QuestionBank& shipped() {
    static const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    return banks;
}

void hundred_sheet_passes(benchmark::State& state) {
    const auto mode = static_cast<worksheet::Mode>(state.range(0));
    // The largest merged semesters: 165 words (译林版 grade 6 上册), 149 sentences (grade 6 下册).
    const char* name = mode == worksheet::Mode::liancichengju ? "yilin_grade_6_down_liancichengju" : "yilin_grade_6_up_word";
    const bank::Bank& semester = *shipped().find(name);
    worksheet::RandomGenerator random(42);
    for (auto _ : state) {
        for (int pass = 0; pass < 100; ++pass) {
            const bank::Bank merged = worksheet::semester_merge(semester);
            benchmark::DoNotOptimize(worksheet::item_builder(*merged.unit_at(0), mode, random));
        }
    }
    state.SetLabel(worksheet::mode_text(mode).toStdString());
    state.counters["per_sheet_pass_us"] =
        benchmark::Counter(100.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

BENCHMARK(hundred_sheet_passes)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::run_benchmarks(argc, argv); }
