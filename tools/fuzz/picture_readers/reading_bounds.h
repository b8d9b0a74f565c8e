#pragma once
// What one reading of the fuzzer's input may cost, worked out from the input alone and the readers'
// public limits, never from how the readers go about it.

#include <QByteArrayView>
#include <QSize>

#include <cstddef>
#include <cstdint>

struct ReadingBounds {
    std::size_t heap = 0;              // heap bytes held at once
    std::uint64_t inflated = 0;        // bytes inflate gives
    std::uint64_t taken = 0;           // compressed bytes inflate takes in
    std::uint64_t idle_calls = 0;      // inflate calls that take in nothing and give nothing
};

// The PNG chunk screening of `png`, which inflates nothing.
ReadingBounds chunk_screening_bounds(QByteArrayView png);

// A picture of `file` decoded within `bound`.
ReadingBounds picture_bounds(QByteArrayView file, QSize bound);

// The images of the icon file `file`.
ReadingBounds icon_bounds(QByteArrayView file);
