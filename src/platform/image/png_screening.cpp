#include "png_screening.h"

#include "drawing_chunks.h"
#include "pixel_data_inflation.h"
#include "png_chunks.h"
#include "png_header.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace platform {

namespace {

constexpr QByteArrayView end_chunk("\0\0\0\0IEND\xae\x42\x60\x82", 12);
constexpr qsizetype header_chunk_bytes = 8 + 13 + 4;

struct KeptChunks {
    QByteArray png;
    qsizetype pixels_at = 0, pixel_bytes = 0;   // the IDAT chunk's data

    QByteArrayView pixels() const { return QByteArrayView(png).sliced(pixels_at, pixel_bytes); }
};

// The screened file as it is written: the chunks kept before the pixel data, then one IDAT chunk
// whose data grow as the file's IDAT chunks bring them, its length and checksum written at the end.
class ScreenedFile {
public:
    ScreenedFile(QByteArrayView png, qsizetype reserved) {
        bytes_.reserve(reserved);
        bytes_ += png.first(png_signature.size() + header_chunk_bytes);
    }

    void keep(const PngChunk& chunk) { bytes_ += chunk.whole; }

    void add_pixels(QByteArrayView data) {
        if (pixels_at_ < 0) {
            bytes_ += QByteArrayView("\0\0\0\0IDAT", 8);
            pixels_at_ = bytes_.size();
        }
        bytes_ += data;
    }

    qsizetype pixel_bytes() const { return pixels_at_ < 0 ? 0 : bytes_.size() - pixels_at_; }

    KeptChunks ended() && {
        const qsizetype pixels_at = pixels_at_, length = pixel_bytes();
        qToBigEndian<quint32>(quint32(length), bytes_.data() + pixels_at_ - 8);
        const QByteArrayView checked = QByteArrayView(bytes_).sliced(pixels_at_ - 4);
        char checksum[4];
        qToBigEndian<quint32>(quint32(crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), z_size_t(checked.size()))),
                              checksum);
        bytes_.append(checksum, 4);
        bytes_ += end_chunk;
        return {std::move(bytes_), pixels_at, length};
    }

private:
    QByteArray bytes_;
    qsizetype pixels_at_ = -1;
};

// The chunks of `png` that draw, the pixel data's compressed bytes held to `bound`; nullopt when the
// file is refused.
std::optional<KeptChunks> kept_chunks(QByteArrayView png, const PngHeader& header, const PixelDataBound& bound) {
    PngChunkWalk walk(png, png_signature.size());
    if (!walk.next()->checksum_holds()) return std::nullopt;   // IHDR, which png_header found whole
    DrawingChunks rules(header);
    ScreenedFile screened(png, std::min<qint64>(png.size(), bound.max_stream_bytes + 4096));
    while (std::optional<PngChunk> chunk = walk.next()) {
        switch (rules.verdict_on(*chunk)) {
        case ChunkVerdict::keep: screened.keep(*chunk); break;
        case ChunkVerdict::pixels:
            if (chunk->data.size() > bound.max_stream_bytes - screened.pixel_bytes()) return std::nullopt;
            screened.add_pixels(chunk->data);
            break;
        case ChunkVerdict::drop: break;
        case ChunkVerdict::end: return std::move(screened).ended();
        case ChunkVerdict::refuse: return std::nullopt;
        }
    }
    return std::nullopt;   // no IEND
}

bool fits(QSize size, QSize bound) { return size.width() <= bound.width() && size.height() <= bound.height(); }

}  // namespace

std::optional<QByteArray> chunks_that_draw(QByteArrayView png) {
    const std::optional<PngHeader> header = png_header(png);
    if (!header) return std::nullopt;
    std::optional<KeptChunks> kept = kept_chunks(png, *header, pixel_data_bound(*header));
    if (!kept) return std::nullopt;
    return std::move(kept->png);
}

PngScreening screened_png(QByteArrayView file, QSize bound) {
    const std::optional<PngHeader> header = png_header(file);
    if (!header) return {RegularFileStatus::unreadable, {}};
    if (!fits(header->size(), bound)) return {RegularFileStatus::too_large, {}};
    const PixelDataBound pixel_bound = pixel_data_bound(*header);
    std::optional<KeptChunks> kept = kept_chunks(file, *header, pixel_bound);
    if (!kept) return {RegularFileStatus::unreadable, {}};
    PixelDataInflation inflation(pixel_bound);
    if (!inflation.feed(kept->pixels())) return {RegularFileStatus::unreadable, {}};
    return {RegularFileStatus::ok, std::move(kept->png)};
}

}  // namespace platform
