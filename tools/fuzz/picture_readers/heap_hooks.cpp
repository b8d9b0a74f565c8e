#include "heap_hooks.h"

#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

// Signed: memory allocated before the hooks were installed is freed without having been counted.
std::atomic<std::ptrdiff_t> live{0};
std::atomic<std::ptrdiff_t> start{0};
std::atomic<std::ptrdiff_t> peak{0};
std::atomic<std::uint8_t> fill{0};

void count_allocation(std::size_t size) {
    const std::ptrdiff_t now = live.fetch_add(std::ptrdiff_t(size)) + std::ptrdiff_t(size);
    std::ptrdiff_t highest = peak.load();
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
}

// The hook runs before the allocator hands the block out. AddressSanitizer writes its malloc fill
// byte (0xbe) over the start of every block malloc, new and realloc give; a calloc it clears only
// after the hook, unless the block comes straight from fresh, zeroed pages, which it leaves as
// they are. A block that starts with a zero is therefore left alone: it may be calloc's.
void fill_allocation(void* block, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(block);
    if (size > 0 && bytes[0] != 0) std::memset(bytes, fill.load(), size);
}

void on_allocation(const volatile void* block, std::size_t size) {
    count_allocation(size);
    fill_allocation(const_cast<void*>(block), size);
}

// Called before the memory is freed, while its size can still be asked.
void on_free(const volatile void* block) {
    if (block) live.fetch_sub(std::ptrdiff_t(__sanitizer_get_allocated_size(const_cast<const void*>(block))));
}

}  // namespace

void install_heap_hooks() { __sanitizer_install_malloc_and_free_hooks(on_allocation, on_free); }

void start_allocation_peak() {
    start = live.load();
    peak = start.load();
}

std::size_t allocation_peak_since_start() {
    return std::size_t(peak.load() - start.load());
}

void fill_new_allocations_with(std::uint8_t byte) { fill = byte; }

bool new_allocations_are_filled() {
    for (const std::uint8_t byte : {0x00, 0xA5}) {
        fill_new_allocations_with(byte);
        // Larger than the part of a block AddressSanitizer fills itself.
        constexpr std::size_t size = 64 * 1024;
        auto* block = static_cast<volatile unsigned char*>(std::malloc(size));
        const bool filled = block && std::all_of(block, block + size, [&](unsigned char b) { return b == byte; });
        std::free(const_cast<unsigned char*>(block));
        if (!filled) return false;
    }
    return true;
}
