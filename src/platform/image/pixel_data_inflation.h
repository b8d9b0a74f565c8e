#pragma once
// Inflating a PNG's pixel data, piece by piece as its IDAT chunks bring it, only to count the bytes
// it gives: data that would give more than the picture's rows take are found after one byte more,
// before a decoder inflates them. Nothing inflated is kept.

#include <QByteArrayView>

#include <memory>

namespace platform {

class PixelDataInflation {
public:
    // `row_bytes`: what the rows take inflated (inflated_row_bytes of the picture's header).
    explicit PixelDataInflation(qint64 row_bytes);
    ~PixelDataInflation();
    PixelDataInflation(const PixelDataInflation&) = delete;
    PixelDataInflation& operator=(const PixelDataInflation&) = delete;

    // Inflates the next piece. False once the data have given more than the rows take, or are no
    // zlib stream, or their stream is broken; every piece after is refused unread. Bytes after the
    // stream's end are not inflated: the decoder skips them too.
    bool feed(QByteArrayView piece);

    // The bytes inflated so far.
    qint64 inflated() const { return inflated_; }

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
    qint64 row_bytes_;
    qint64 inflated_ = 0;
    bool refused_ = false;
    bool ended_ = false;
};

}  // namespace platform
