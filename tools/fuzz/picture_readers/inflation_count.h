#pragma once
// Counts the bytes zlib's inflate gives in this process, whoever calls it: the readers' own
// screening and the PNG decoder inside Qt alike. The fuzzer's binary puts its own inflate in front
// of zlib's (exported with --export-dynamic-symbol), which counts and hands the call on.

#include <cstdint>

void start_inflation_count();
std::uint64_t inflated_since_start();
