#pragma once
// Runs the benchmarks a command line selects, as BENCHMARK_MAIN does, but with an exit status a
// script or ctest can trust.

namespace bench {

// Runs the selected benchmarks with the usual --benchmark_* options. Returns 0 when every one of
// them ran; 1 when an argument is unknown, when none matched the filter, or when one stopped with
// an error (SkipWithError), after naming each such benchmark and its error on stderr.
int run_benchmarks(int argc, char** argv);

}  // namespace bench
