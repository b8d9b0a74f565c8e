#pragma once
// What a PNG's pixel data may take, all of it following from the picture's header, so that the
// work of checking and decoding them follows from the picture's size whatever the file holds:
// - the bytes they inflate into: the rows, each with its filter byte;
// - the deflate blocks they hold: two a row, as an encoder that flushes every row writes, and one
//   for each 100 bytes of the rows, which zlib at any level and memory setting never comes near
//   (it closes a block after thousands of symbols, and no fewer than 127 at its smallest memory);
// - their compressed bytes: the rows at 9 bits a byte, the most that fixed Huffman codes take of
//   any byte (zlib stores data that would take more), with room for two flushes a row and the
//   stream's own header, checksum and block headers.

#include "png_header.h"

namespace platform {

struct PixelDataBound {
    qint64 row_bytes = 0;
    qint64 max_blocks = 0;
    qint64 max_stream_bytes = 0;
};

PixelDataBound pixel_data_bound(const PngHeader& header);

}  // namespace platform
