#include "pixel_data_bound.h"

#include <limits>

namespace platform {

namespace {

constexpr qint64 blocks_a_row = 2;
constexpr qint64 row_bytes_a_block = 100;
constexpr qint64 stream_bytes_a_row = 16;   // two flushed blocks' headers, and their padding
constexpr qint64 stream_overhead = 1024;    // zlib's header and checksum, and block headers

// Row bytes are held at the largest qint64 for headers far beyond any bound; so are the sums.
qint64 held(long double value) {
    constexpr auto most = std::numeric_limits<qint64>::max();
    return value >= static_cast<long double>(most) ? most : static_cast<qint64>(value);
}

}  // namespace

PixelDataBound pixel_data_bound(const PngHeader& header) {
    const qint64 rows = inflated_row_count(header);
    const qint64 bytes = inflated_row_bytes(header);
    const long double row_bytes = static_cast<long double>(bytes);
    return {bytes, held(blocks_a_row * static_cast<long double>(rows) + row_bytes / row_bytes_a_block + 16),
            held(row_bytes + row_bytes / 8 + stream_bytes_a_row * static_cast<long double>(rows) + stream_overhead)};
}

}  // namespace platform
