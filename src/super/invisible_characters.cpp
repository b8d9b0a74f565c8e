#include "invisible_characters.h"

#include <algorithm>
#include <iterator>

namespace super {

namespace {

struct Range {
    char32_t first, last;
};

// Unicode's Default_Ignorable_Code_Point ranges and the braille blank U+2800, in ascending order.
constexpr Range invisible_ranges[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},   {0x2800, 0x2800},
    {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

}  // namespace

bool draws_nothing(char32_t c) {
    const auto after = std::upper_bound(std::begin(invisible_ranges), std::end(invisible_ranges), c,
                                        [](char32_t point, const Range& range) { return point < range.first; });
    return after != std::begin(invisible_ranges) && c <= std::prev(after)->last;
}

}  // namespace super
