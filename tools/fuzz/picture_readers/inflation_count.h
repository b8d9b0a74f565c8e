#pragma once
// Counts what zlib's inflate does in this process, whoever calls it: the readers' own screening
// and the PNG decoder inside Qt alike. The fuzzer's binary puts its own inflate in front of zlib's
// (exported with --export-dynamic-symbol), which counts and hands the call on.

#include <cstdint>

struct InflationCount {
    std::uint64_t taken = 0;        // compressed bytes inflate took in
    std::uint64_t given = 0;        // bytes it gave out
    std::uint64_t idle_calls = 0;   // calls that took in nothing and gave nothing
};

void start_inflation_count();
InflationCount inflation_since_start();
