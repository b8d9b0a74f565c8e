#pragma once
// PNG files for the picture readers' tests, built in memory: a small picture, pictures of every
// depth and colour type written by libpng, chunks of any type, compressed notes that unpack into
// megabytes, and pixel data replaced by any bytes.

#include "empty_deflate_blocks.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace png_fixtures {

// A 10 × 10 picture whose every pixel differs.
QImage small_picture();

// The picture as a PNG file.
QByteArray png_of(const QImage& picture);

// A chunk with its length, type, data and checksum.
QByteArray png_chunk(const QByteArray& type, const QByteArray& data);

// A zTXt chunk whose note of 7.9 MB of one letter is packed into 8 KB.
QByteArray compressed_note_chunk();

// Where the chunks after IHDR begin, and where IEND begins.
constexpr qsizetype after_header = 8 + 25;
qsizetype iend_at(const QByteArray& png);

// A folder of picture files that lasts as long as the test.
class PictureFolder {
public:
    QString path(const QString& name) const { return folder_.filePath(name); }
    // A one-bit picture: even 5600 × 5600 costs only 4 MB to write, so a test stays light.
    QString save_mono(int width, int height) const;
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir folder_;
};

// The chunk types of a PNG file in order; "(rest)" for bytes that hold no whole chunk.
QStringList chunk_types(const QByteArray& png);

// A picture's shape as its header gives it.
struct PngShape {
    int width, height;
    int bit_depth;
    int colour_type;   // 0 grey, 2 colour, 3 palette, 4 grey and alpha, 6 colour and alpha
    bool interlaced;
};

// A picture of the shape written by libpng, every sample a different value where the depth lets it,
// a palette picture with a palette of 2^depth entries and a tRNS chunk.
QByteArray libpng_picture(const PngShape& shape);

// Every depth of every colour type PNG defines, at each size, plain and interlaced.
std::vector<PngShape> shapes_of_every_depth(const std::vector<QSize>& sizes);

// The one ancillary chunk a picture carries besides its pixels (and a palette's PLTE).
enum class PngExtra {
    none,
    // tRNS: for a palette alphas of its first half; for grey or colour the key of the pixel at
    // (1, 1), which other pixels share where the depth is low; for grey or colour with alpha, which
    // PNG gives no tRNS, a key that decoders ignore.
    transparency,
    gamma,   // gAMA of 1 / 2.2
    srgb,    // sRGB, perceptual
};

// A picture of the shape and its pixels as libpng_picture writes them, with `extra`; a palette
// picture carries no tRNS chunk but that of PngExtra::transparency.
QByteArray libpng_picture(const PngShape& shape, PngExtra extra);

// The data of the IDAT chunks, joined: one zlib stream.
QByteArray pixel_stream(const QByteArray& png);

// The stream inflated: the rows, each with its filter byte.
QByteArray inflated(const QByteArray& stream);

// `png` with its IDAT chunks replaced by one that holds `stream`.
QByteArray with_pixel_stream(const QByteArray& png, const QByteArray& stream);

// A zlib stream of `bytes` zeros, built from one flushed block repeated, so that gigabytes cost
// the test only their compressed size: about a thousandth.
QByteArray zeros_stream(qint64 bytes);

// A zlib stream of `count` empty blocks of the kind, then `rows` in stored blocks, the last final.
QByteArray stream_after_empty_blocks(qint64 count, EmptyBlock kind, const QByteArray& rows);

// The chunks of a PNG file, each whole, signature left out.
QList<QByteArray> chunks_of(const QByteArray& png);

// `png` with its pixel data cut into IDAT chunks of `piece` bytes each (the last shorter), with
// `empty` IDAT chunks of no data before them.
QByteArray with_idat_pieces(const QByteArray& png, qsizetype piece, int empty = 0);

}  // namespace png_fixtures
