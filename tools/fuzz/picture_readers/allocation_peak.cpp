#include "allocation_peak.h"

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstddef>

namespace {

// Signed: memory allocated before the hooks were installed is freed without having been counted.
std::atomic<std::ptrdiff_t> live{0};
std::atomic<std::ptrdiff_t> start{0};
std::atomic<std::ptrdiff_t> peak{0};

void on_allocation(const volatile void*, std::size_t size) {
    const std::ptrdiff_t now = live.fetch_add(std::ptrdiff_t(size)) + std::ptrdiff_t(size);
    std::ptrdiff_t highest = peak.load();
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
}

// Called before the memory is freed, while its size can still be asked.
void on_free(const volatile void* pointer) {
    if (pointer) live.fetch_sub(std::ptrdiff_t(__sanitizer_get_allocated_size(const_cast<const void*>(pointer))));
}

}  // namespace

void install_allocation_counter() { __sanitizer_install_malloc_and_free_hooks(on_allocation, on_free); }

void start_allocation_peak() {
    start = live.load();
    peak = start.load();
}

std::size_t allocation_peak_since_start() {
    return std::size_t(peak.load() - start.load());
}
