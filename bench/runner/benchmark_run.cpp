#include "benchmark_run.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

namespace bench {
namespace {

// Shows the runs through the reporter --benchmark_format chose and keeps the errors among them.
class ErrorKeepingReporter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorKeepingReporter(benchmark::BenchmarkReporter& shown) : shown_(shown) {}

    bool ReportContext(const Context& context) override { return shown_.ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) errors_.push_back(run.benchmark_name() + ": " + run.error_message);
        shown_.ReportRuns(runs);
    }

    void Finalize() override { shown_.Finalize(); }

    const std::vector<std::string>& errors() const { return errors_; }

private:
    benchmark::BenchmarkReporter& shown_;
    std::vector<std::string> errors_;
};

}  // namespace

int run_benchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorKeepingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    const size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string& error : reporter.errors()) std::cerr << "benchmark failed: " << error << '\n';
    if (matched == 0) std::cerr << "no benchmark matched --benchmark_filter\n";
    return matched == 0 || !reporter.errors().empty() ? 1 : 0;
}

}  // namespace bench
