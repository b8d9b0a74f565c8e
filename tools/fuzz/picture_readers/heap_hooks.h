#pragma once
// The fuzzer's hooks on the sanitizer's allocator. They count the most heap bytes the process held
// at once since the last start_allocation_peak(): what one reading cost beyond what was live
// before it. And they fill every new allocation with a byte the fuzzer chooses, so that two
// readings of one file see different garbage wherever a reader uses memory it never wrote.

#include <cstddef>
#include <cstdint>

void install_heap_hooks();
void start_allocation_peak();
std::size_t allocation_peak_since_start();
void fill_new_allocations_with(std::uint8_t byte);
// Whether blocks from malloc come filled as asked (the hooks must be installed).
bool new_allocations_are_filled();
