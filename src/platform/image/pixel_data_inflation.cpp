#include "pixel_data_inflation.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace platform {

// The zlib stream and the buffer each inflated piece is written over.
struct PixelDataInflation::Stream {
    z_stream zlib{};
    std::array<Bytef, 64 * 1024> scratch{};
    bool open = false;
};

PixelDataInflation::PixelDataInflation(qint64 row_bytes) : stream_(std::make_unique<Stream>()), row_bytes_(row_bytes) {
    stream_->open = inflateInit(&stream_->zlib) == Z_OK;
    refused_ = !stream_->open;
}

PixelDataInflation::~PixelDataInflation() {
    if (stream_->open) inflateEnd(&stream_->zlib);
}

bool PixelDataInflation::feed(QByteArrayView piece) {
    z_stream& zlib = stream_->zlib;
    // A chunk's data are shorter than 2^31 bytes, but a caller's piece may be longer.
    while (!refused_ && !ended_ && !piece.isEmpty()) {
        const qsizetype taken = std::min<qsizetype>(piece.size(), std::numeric_limits<uInt>::max());
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        zlib.avail_in = uInt(taken);
        while (!refused_ && !ended_ && zlib.avail_in > 0) {
            // Room for one byte more than the rows take, so that any excess shows.
            const qint64 room = std::min<qint64>(qint64(stream_->scratch.size()), row_bytes_ - inflated_ + 1);
            zlib.next_out = stream_->scratch.data();
            zlib.avail_out = uInt(room);
            const int status = inflate(&zlib, Z_NO_FLUSH);
            inflated_ += room - zlib.avail_out;
            ended_ = status == Z_STREAM_END;
            refused_ = inflated_ > row_bytes_ || (status != Z_OK && status != Z_STREAM_END);
        }
        piece = piece.sliced(taken - zlib.avail_in);
    }
    return !refused_;
}

}  // namespace platform
