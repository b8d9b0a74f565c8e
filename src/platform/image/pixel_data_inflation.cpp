#include "pixel_data_inflation.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace platform {

namespace {

// Set in data_type when inflate stopped at a block boundary (Z_BLOCK): after the stream's header,
// or after a block's end.
constexpr int at_block_boundary = 128;

}  // namespace

// The zlib stream and the buffer each inflated piece is written over.
struct PixelDataInflation::Stream {
    z_stream zlib{};
    std::array<Bytef, 64 * 1024> scratch{};
    bool open = false;
};

PixelDataInflation::PixelDataInflation(const PixelDataBound& bound) : stream_(std::make_unique<Stream>()), bound_(bound) {
    stream_->open = inflateInit(&stream_->zlib) == Z_OK;
    refused_ = !stream_->open;
}

PixelDataInflation::~PixelDataInflation() {
    if (stream_->open) inflateEnd(&stream_->zlib);
}

// One call of inflate, which stops at the next block boundary at the latest, so that every block
// is counted as it ends.
void PixelDataInflation::inflate_step() {
    z_stream& zlib = stream_->zlib;
    // Room for one byte more than the rows take, so that any excess shows.
    const qint64 room = std::min<qint64>(qint64(stream_->scratch.size()), bound_.row_bytes - inflated_ + 1);
    zlib.next_out = stream_->scratch.data();
    zlib.avail_out = uInt(room);
    const int status = inflate(&zlib, Z_BLOCK);
    inflated_ += room - zlib.avail_out;
    if ((zlib.data_type & at_block_boundary) != 0) {
        if (header_read_) ++blocks_;
        header_read_ = true;
    }
    ended_ = status == Z_STREAM_END;
    refused_ = inflated_ > bound_.row_bytes || blocks_ > bound_.max_blocks || (status != Z_OK && status != Z_STREAM_END);
}

bool PixelDataInflation::feed(QByteArrayView piece) {
    z_stream& zlib = stream_->zlib;
    // A chunk's data are shorter than 2^31 bytes, but a caller's piece may be longer.
    while (!refused_ && !ended_ && !piece.isEmpty()) {
        const qsizetype taken = std::min<qsizetype>(piece.size(), std::numeric_limits<uInt>::max());
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        zlib.avail_in = uInt(taken);
        while (!refused_ && !ended_ && zlib.avail_in > 0) inflate_step();
        piece = piece.sliced(taken - zlib.avail_in);
    }
    return !refused_;
}

}  // namespace platform
