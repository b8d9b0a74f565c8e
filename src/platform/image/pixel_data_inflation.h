#pragma once
// Inflating a PNG's pixel data, piece by piece, only to see that they keep within their bound
// (pixel_data_bound.h): data that would give more than the picture's rows take are found after one
// byte more, and a stream of more deflate blocks than the rows can need after one block more,
// before a decoder inflates them. Nothing inflated is kept.

#include "pixel_data_bound.h"

#include <QByteArrayView>

#include <memory>

namespace platform {

class PixelDataInflation {
public:
    explicit PixelDataInflation(const PixelDataBound& bound);
    ~PixelDataInflation();
    PixelDataInflation(const PixelDataInflation&) = delete;
    PixelDataInflation& operator=(const PixelDataInflation&) = delete;

    // Inflates the next piece. False once the data have given more than the rows take or held more
    // blocks than the bound, or are no zlib stream, or their stream is broken; every piece after is
    // refused unread. Bytes after the stream's end are not inflated: the decoder skips them too.
    bool feed(QByteArrayView piece);

    // The bytes inflated so far, and the deflate blocks whose end was reached.
    qint64 inflated() const { return inflated_; }
    qint64 blocks() const { return blocks_; }

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    PixelDataBound bound_;
    qint64 inflated_ = 0;
    qint64 blocks_ = 0;
    bool header_read_ = false;
    bool refused_ = false;
    bool ended_ = false;

    void inflate_step();
};

}  // namespace platform
