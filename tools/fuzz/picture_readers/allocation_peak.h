#pragma once
// The most heap bytes the process held at once since the last start_allocation_peak(), counted
// by the sanitizer's allocation hooks: what one reading cost beyond what was live before it.

#include <cstddef>

void install_allocation_counter();
void start_allocation_peak();
std::size_t allocation_peak_since_start();
