#pragma once
// PNG files of black pixels, transparent, whose chunks are many and small: each costs a decoder a
// chunk's reading, its CRC and a call more, and most say nothing at all.

#include <QSize>
#include <QString>

namespace bench {

// A 16 × 16 picture with `count` chunks of `type` (sRGB, pHYs, tRNS) without data, each with its
// CRC, between its header and its pixels.
void write_zero_length_chunks(const QString& path, const char* type, qint64 count);

// A picture of `size` whose image data come after `count` IDAT chunks without data.
void write_zero_length_idats(const QString& path, qint64 count, QSize size);

// A picture of `size` whose image data, stored empty blocks that fill a file of at most
// `file_bytes` and then its rows, lie in IDAT chunks of one byte each. Returns the number of
// IDAT chunks.
qint64 write_one_byte_idats(const QString& path, qint64 file_bytes, QSize size);

}  // namespace bench
