#include "png_header.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The signature, then IHDR's length, type, 13 bytes of data and checksum.
constexpr qsizetype header_chunk_at = 8;
constexpr qsizetype header_data_at = header_chunk_at + 8;
constexpr quint32 header_data_bytes = 13;
// PNG allows sides up to 2^31 - 1.
constexpr quint32 max_side = 0x7FFFFFFFu;

int samples_per_pixel(quint8 colour_type) {
    switch (colour_type) {
    case 0: return 1;   // grey
    case 2: return 3;   // red, green, blue
    case 3: return 1;   // palette index
    case 4: return 2;   // grey and alpha
    case 6: return 4;   // red, green, blue and alpha
    default: return 0;
    }
}

bool is_defined_depth(quint8 colour_type, quint8 depth) {
    switch (colour_type) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

constexpr qint64 most_bytes = std::numeric_limits<qint64>::max();

// One pass's rows of `width` pixels, each with its filter byte. Sides of up to 2^31 - 1 pixels of
// 64 bits keep a row within 2^35 bytes; the rows together are held at most_bytes.
qint64 rows_bytes(const PngHeader& header, qint64 width, qint64 rows) {
    if (width == 0 || rows == 0) return 0;
    const qint64 bits = qint64{header.bit_depth} * samples_per_pixel(header.colour_type);
    const qint64 row = 1 + (width * bits + 7) / 8;
    return rows > most_bytes / row ? most_bytes : rows * row;
}

// Pixels of a side of `length` that a pass starting at `first`, every `step` pixels, takes.
qint64 pass_length(qint64 length, qint64 first, qint64 step) { return length > first ? (length - first + step - 1) / step : 0; }

struct Adam7Pass {
    int x, y, dx, dy;
};
constexpr Adam7Pass adam7_passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

int clamped(quint32 side) { return int(std::min<quint32>(side, quint32(std::numeric_limits<int>::max()))); }

// The sum over the passes of what `of_pass` gives of a pass's width and rows; a picture that is
// not interlaced is one pass.
template <typename OfPass>
qint64 over_passes(const PngHeader& header, OfPass&& of_pass) {
    if (!header.interlaced) return of_pass(header.width, header.height);
    qint64 sum = 0;
    for (const Adam7Pass& pass : adam7_passes) {
        const qint64 of_this =
            of_pass(pass_length(header.width, pass.x, pass.dx), pass_length(header.height, pass.y, pass.dy));
        sum = of_this > most_bytes - sum ? most_bytes : sum + of_this;
    }
    return sum;
}

}  // namespace

QSize PngHeader::size() const { return {clamped(width), clamped(height)}; }

std::optional<PngHeader> png_header(QByteArrayView file) {
    if (file.size() < header_data_at + header_data_bytes || !file.startsWith(png_signature) ||
        qFromBigEndian<quint32>(file.data() + header_chunk_at) != header_data_bytes ||
        file.sliced(header_chunk_at + 4, 4) != "IHDR")
        return std::nullopt;
    const char* data = file.data() + header_data_at;
    PngHeader header;
    header.width = qFromBigEndian<quint32>(data);
    header.height = qFromBigEndian<quint32>(data + 4);
    header.bit_depth = quint8(data[8]);
    header.colour_type = quint8(data[9]);
    const quint8 compression = quint8(data[10]), filter = quint8(data[11]), interlace = quint8(data[12]);
    header.interlaced = interlace == 1;
    if (header.width == 0 || header.height == 0 || header.width > max_side || header.height > max_side ||
        !is_defined_depth(header.colour_type, header.bit_depth) || compression != 0 || filter != 0 || interlace > 1)
        return std::nullopt;
    return header;
}

qint64 inflated_row_bytes(const PngHeader& header) {
    return over_passes(header, [&](qint64 width, qint64 rows) { return rows_bytes(header, width, rows); });
}

qint64 inflated_row_count(const PngHeader& header) {
    return over_passes(header, [](qint64 width, qint64 rows) { return width == 0 ? 0 : rows; });
}

}  // namespace platform
