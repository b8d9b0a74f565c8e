// A PNG's pixel data may inflate to no more than its rows take: the bytes each shape takes are
// those libpng writes, interlaced or not, and one byte more refuses the picture before the decoder
// sees it, after inflating no more than that byte. They may hold no more deflate blocks than the
// rows can need and take no more bytes than the rows stored and an allowance: whatever a real
// encoder writes passes.

#include "pixel_data_inflation.h"
#include "picture_file.h"
#include "png_fixtures.h"
#include "png_header.h"
#include "png_screening.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace png_fixtures {

void PrintTo(const PngShape& shape, std::ostream* out) {
    *out << shape.width << 'x' << shape.height << " depth " << shape.bit_depth << " colour " << shape.colour_type
         << (shape.interlaced ? " interlaced" : "");
}

}  // namespace png_fixtures

namespace {

using namespace png_fixtures;
using platform::RegularFileStatus;

// Every depth of every colour type, at sizes where some of the seven passes are empty and rows
// end inside a byte.
std::vector<PngShape> shapes() { return shapes_of_every_depth({{1, 1}, {3, 2}, {5, 9}, {9, 1}, {17, 13}}); }

class PixelDataOfEveryShape : public testing::TestWithParam<PngShape> {};

TEST_P(PixelDataOfEveryShape, TakesWhatLibpngWritesAndNotOneByteMore) {
    const QByteArray png = libpng_picture(GetParam());
    const std::optional<platform::PngHeader> header = platform::png_header(png);
    ASSERT_TRUE(header);
    const QByteArray rows = inflated(pixel_stream(png));
    EXPECT_EQ(platform::inflated_row_bytes(*header), rows.size());

    const platform::PictureRead read = platform::decode_picture(png, platform::max_picture_size);
    ASSERT_EQ(read.status, RegularFileStatus::ok);
    EXPECT_EQ(read.image, QImage::fromData(png, "png"));

    const QByteArray longer = with_pixel_stream(png, qCompress(rows + QByteArray(1, '\0')).mid(4));
    ASSERT_FALSE(QImage::fromData(longer, "png").isNull()) << "libpng alone decodes the longer data";
    EXPECT_EQ(platform::decode_picture(longer, platform::max_picture_size).status, RegularFileStatus::unreadable);
}

INSTANTIATE_TEST_SUITE_P(DepthsColoursAndSizes, PixelDataOfEveryShape, testing::ValuesIn(shapes()));

TEST(PngHeader, GivesTheRowBytesOfPicturesOfAnySize) {
    const struct {
        platform::PngHeader header;
        qint64 bytes;
    } cases[] = {
        {{4096, 4096, 16, 6, false}, 4096 * (1 + 4096 * 8)},
        {{0x7FFFFFFF, 1, 1, 0, false}, 1 + (0x7FFFFFFFll + 7) / 8},
        {{0x7FFFFFFF, 0x7FFFFFFF, 16, 6, true}, std::numeric_limits<qint64>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::inflated_row_bytes(c.header), c.bytes);
}

TEST(PngHeader, GivesTheRowsOfEveryPass) {
    const struct {
        platform::PngHeader header;
        qint64 rows;
    } cases[] = {
        {{5, 1, 8, 6, false}, 1},      {{1, 1, 8, 6, true}, 1},
        {{8, 8, 8, 6, true}, 15},      // 1 + 1 + 1 + 2 + 2 + 4 + 4
        {{1, 9, 8, 6, true}, 9},       // passes 2, 4 and 6 are empty: no column
        {{4096, 4096, 1, 0, true}, 4096 / 8 * 15},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::inflated_row_count(c.header), c.rows);
}

TEST(PngHeader, IsRefusedUnlessPngDefinesIt) {
    const QByteArray good = libpng_picture({4, 4, 8, 6, false});
    ASSERT_TRUE(platform::png_header(good));
    // Bytes written over the header's data, which begin at 16.
    const struct {
        const char* what;
        int at;
        QByteArray bytes;
    } cases[] = {{"no width", 16, QByteArray(4, '\0')}, {"no height", 20, QByteArray(4, '\0')},
                 {"a width beyond 2^31 - 1", 16, QByteArray(1, char(0x80))}, {"depth 16 for a palette", 24, "\x10\x03"},
                 {"depth 3", 24, "\x03"}, {"colour type 5", 25, "\x05"}, {"compression 1", 26, "\x01"},
                 {"filter 1", 27, "\x01"}, {"interlace 2", 28, "\x02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray png = good;
        png.replace(c.at, c.bytes.size(), c.bytes);
        EXPECT_FALSE(platform::png_header(png));
        EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).status, RegularFileStatus::unreadable);
    }
}

// A 16 × 16 picture whose data inflate to 64 MB: the screening stops one byte past the rows.
TEST(PixelDataInflation, StopsOneBytePastTheRows) {
    const QByteArray png = with_pixel_stream(libpng_picture({16, 16, 8, 6, false}), zeros_stream(64ll << 20));
    ASSERT_LT(png.size(), 100'000);
    const qint64 rows = platform::inflated_row_bytes(*platform::png_header(png));
    platform::PixelDataInflation inflation(platform::pixel_data_bound(*platform::png_header(png)));
    EXPECT_FALSE(inflation.feed(pixel_stream(png)));
    EXPECT_EQ(inflation.inflated(), rows + 1);
    EXPECT_FALSE(inflation.feed(pixel_stream(png))) << "refused for good";
    EXPECT_EQ(inflation.inflated(), rows + 1);
    EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).status, RegularFileStatus::unreadable);
}

// The data may come in pieces of any size, as IDAT chunks of any length bring them; bytes after
// the stream's end are never inflated.
TEST(PixelDataInflation, TakesTheStreamInPiecesAndSkipsWhatFollowsItsEnd) {
    const QByteArray png = libpng_picture({40, 30, 16, 6, true});
    const QByteArray stream = pixel_stream(png);
    const qint64 rows = platform::inflated_row_bytes(*platform::png_header(png));
    for (const qsizetype piece : {1, 7, 4096}) {
        SCOPED_TRACE(piece);
        platform::PixelDataInflation inflation(platform::pixel_data_bound(*platform::png_header(png)));
        for (qsizetype at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(inflation.feed(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at))));
        EXPECT_TRUE(inflation.feed(qCompress(QByteArray(1000, 'x')).mid(4))) << "a second stream is not looked into";
        EXPECT_EQ(inflation.inflated(), rows);
    }
}

TEST(PixelDataInflation, RefusesDataThatAreNoStreamOrABrokenOne) {
    const QByteArray png = libpng_picture({16, 16, 8, 6, false});
    const QByteArray stream = pixel_stream(png);
    QByteArray broken = stream;
    broken[broken.size() / 2] = char(broken[broken.size() / 2] ^ 0x55);
    QByteArray wrong_checksum = stream;
    wrong_checksum[wrong_checksum.size() - 1] = char(wrong_checksum[wrong_checksum.size() - 1] ^ 1);
    for (const QByteArray& data : {QByteArray("no zlib stream"), broken, wrong_checksum}) {
        platform::PixelDataInflation inflation(platform::pixel_data_bound(*platform::png_header(png)));
        EXPECT_FALSE(inflation.feed(data));
    }
}

// Rows of a picture that is not interlaced, each with its filter byte (none), of noise that no
// encoder can compress or of a gradient that every encoder can.
struct Rows {
    QList<QByteArray> rows;
    QByteArray joined() const { return rows.join(); }
};

Rows rows_of(const platform::PngHeader& header, bool noise) {
    const qint64 length = platform::inflated_row_bytes(header) / header.height;
    Rows rows;
    std::uint32_t state = 12345;
    for (quint32 y = 0; y < header.height; ++y) {
        QByteArray row(length, '\0');
        for (qint64 x = 1; x < length; ++x) {
            state = state * 1103515245u + 12345u;
            row[x] = noise ? char(state >> 24) : char((x + y) / 3);
        }
        rows.rows << row;
    }
    return rows;
}

QByteArray header_chunk(const platform::PngHeader& header) {
    QByteArray data(13, '\0');
    qToBigEndian<quint32>(header.width, data.data());
    qToBigEndian<quint32>(header.height, data.data() + 4);
    data[8] = char(header.bit_depth);
    data[9] = char(header.colour_type);
    return png_chunk("IHDR", data);
}

// How an encoder flushes: never, after every row with one of zlib's flushes, or after every
// kilobyte of rows, ending an IDAT there, as a writer that streams its chunks does.
struct Flushing {
    const char* name;
    int flush;   // Z_NO_FLUSH for none
    bool per_idat;
};
constexpr Flushing flushings[] = {{"none", Z_NO_FLUSH, false},        {"sync a row", Z_SYNC_FLUSH, false},
                                  {"full a row", Z_FULL_FLUSH, false}, {"partial a row", Z_PARTIAL_FLUSH, false},
                                  {"block a row", Z_BLOCK, false},     {"sync an IDAT", Z_SYNC_FLUSH, true}};

struct Encoder {
    int level, strategy, memory, window_bits;
    Flushing flushing;
};

// The PNG file of the rows as the encoder writes them, in as many IDAT chunks as it ends.
QByteArray encoded(const platform::PngHeader& header, const Rows& rows, const Encoder& encoder) {
    z_stream zlib{};
    EXPECT_EQ(deflateInit2(&zlib, encoder.level, Z_DEFLATED, encoder.window_bits, encoder.memory, encoder.strategy), Z_OK);
    QByteArray idats, pending;
    const auto deflated = [&](QByteArrayView input, int flush) {
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        zlib.avail_in = uInt(input.size());
        char out[16384];
        do {
            zlib.next_out = reinterpret_cast<Bytef*>(out);
            zlib.avail_out = sizeof out;
            deflate(&zlib, flush);
            pending.append(out, qsizetype(sizeof out - zlib.avail_out));
        } while (zlib.avail_out == 0);
    };
    const auto end_idat = [&] {
        idats += png_chunk("IDAT", pending);
        pending.clear();
    };
    const QByteArray all = rows.joined();
    if (encoder.flushing.per_idat) {
        for (qsizetype at = 0; at < all.size(); at += 1024) {
            deflated(QByteArrayView(all).sliced(at, std::min<qsizetype>(1024, all.size() - at)), Z_SYNC_FLUSH);
            end_idat();
        }
    } else {
        for (const QByteArray& row : rows.rows) deflated(row, encoder.flushing.flush);
    }
    deflated({}, Z_FINISH);
    end_idat();
    deflateEnd(&zlib);
    return platform::png_signature.toByteArray() + header_chunk(header) + idats + png_chunk("IEND", {});
}

// Every zlib level, strategy and flushing, at the smallest, the default and the largest memory and
// at the smallest and the largest window, on rows of noise and of a gradient, of a small picture,
// of one whose rows exceed a stored block and of one of a bit a pixel.
class EveryEncoderAtLevel : public testing::TestWithParam<int> {};

TEST_P(EveryEncoderAtLevel, IsTaken) {
    const int level = GetParam();
    const platform::PngHeader shapes[] = {{97, 13, 8, 6, false}, {4200, 2, 16, 6, false}, {300, 40, 1, 0, false}};
    const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
    for (const platform::PngHeader& header : shapes)
        for (const bool noise : {true, false}) {
            const Rows rows = rows_of(header, noise);
            for (const int strategy : strategies)
                for (const Flushing& flushing : flushings)
                    for (const int memory : {1, 8, 9})
                        for (const int window_bits : {9, 15}) {
                            const QByteArray png = encoded(header, rows, {level, strategy, memory, window_bits, flushing});
                            const platform::PngScreening screening = platform::screened_png(png, {8192, 8192});
                            ASSERT_EQ(screening.status, RegularFileStatus::ok)
                                << header.width << "x" << header.height << (noise ? " noise" : " gradient") << " strategy "
                                << strategy << " flush " << flushing.name << " memory " << memory << " window " << window_bits;
                            ASSERT_EQ(inflated(pixel_stream(screening.png)), rows.joined());
                        }
        }
}

INSTANTIATE_TEST_SUITE_P(ZlibLevels, EveryEncoderAtLevel, testing::Range(0, 10));

// Qt's own writer, at each compression its quality asks for, of every format it writes as PNG.
TEST(PixelDataBound, TakesWhatQtWrites) {
    const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Grayscale8,
                                      QImage::Format_Indexed8, QImage::Format_Mono, QImage::Format_RGBA64,
                                      QImage::Format_Grayscale16};
    QImage noise(211, 97, QImage::Format_ARGB32);
    std::uint32_t state = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            state = state * 1103515245u + 12345u;
            noise.setPixel(x, y, state);
        }
    for (const QImage::Format format : formats)
        for (const int quality : {-1, 0, 50, 100}) {
            SCOPED_TRACE(testing::Message() << "format " << format << " quality " << quality);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "png");
            writer.setQuality(quality);
            ASSERT_TRUE(writer.write(noise.convertToFormat(format)));
            const platform::PictureRead read = platform::decode_picture(png, platform::max_picture_size);
            ASSERT_EQ(read.status, RegularFileStatus::ok);
            EXPECT_EQ(read.image, QImage::fromData(png, "png"));
        }
}

// Empty blocks inflate into nothing but cost inflate a block's work each, the dynamic ones a code
// table: a stream may hold as many blocks as its bound and no more, and its inflation stops one
// block past the bound, whatever the stream holds after.
TEST(PixelDataBound, RefusesMoreDeflateBlocksThanTheRowsCanNeed) {
    const platform::PngHeader header{16, 16, 8, 6, false};
    const QByteArray rows = rows_of(header, true).joined();
    const platform::PixelDataBound bound = platform::pixel_data_bound(header);
    const QByteArray picture = encoded(header, {{rows}}, {9, Z_DEFAULT_STRATEGY, 8, 15, flushings[0]});
    for (const EmptyBlock kind : {EmptyBlock::stored, EmptyBlock::fixed, EmptyBlock::dynamic}) {
        SCOPED_TRACE(int(kind));
        // The rows take one stored block.
        const QByteArray most = with_pixel_stream(picture, stream_after_empty_blocks(bound.max_blocks - 1, kind, rows));
        ASSERT_EQ(QImage::fromData(most, "png"), QImage::fromData(picture, "png")) << "the blocks inflate into the rows";
        EXPECT_EQ(platform::decode_picture(most, platform::max_picture_size).image, QImage::fromData(picture, "png"));
        const QByteArray one_more = with_pixel_stream(picture, stream_after_empty_blocks(bound.max_blocks, kind, rows));
        ASSERT_FALSE(QImage::fromData(one_more, "png").isNull()) << "a decoder without bounds takes it";
        EXPECT_EQ(platform::decode_picture(one_more, platform::max_picture_size).status, RegularFileStatus::unreadable);

        platform::PixelDataInflation inflation(bound);
        EXPECT_FALSE(inflation.feed(stream_after_empty_blocks(100 * bound.max_blocks, kind, rows)));
        EXPECT_EQ(inflation.blocks(), bound.max_blocks + 1);
        EXPECT_EQ(inflation.inflated(), 0);
    }
}

// The pixel data's compressed bytes, summed over their IDAT chunks, are held to the rows stored
// and an allowance a row, before anything is inflated: a 16 x 16 picture whose 2 MB of data are
// empty blocks is refused unread.
TEST(PixelDataBound, RefusesPixelDataLongerThanTheRowsTakeStoredAndAnAllowance) {
    const platform::PngHeader header{16, 16, 8, 6, false};
    const QByteArray rows = rows_of(header, true).joined();
    const platform::PixelDataBound bound = platform::pixel_data_bound(header);
    EXPECT_GE(bound.max_stream_bytes, qint64(rows.size() + 16 * 16)) << "room for the rows stored and two flushes a row";
    const QByteArray stream = stream_after_empty_blocks(0, EmptyBlock::stored, rows);
    const QByteArray picture = encoded(header, {{rows}}, {0, Z_DEFAULT_STRATEGY, 8, 15, flushings[0]});
    // Bytes after the stream's end count, though the decoder skips them.
    for (const qint64 extra : {qint64{0}, qint64{1}}) {
        SCOPED_TRACE(extra);
        const QByteArray padded = stream + QByteArray(bound.max_stream_bytes - stream.size() + extra, '\0');
        const QByteArray png = with_idat_pieces(with_pixel_stream(picture, padded), 100);
        ASSERT_FALSE(QImage::fromData(png, "png").isNull()) << "a decoder without bounds takes it";
        EXPECT_EQ(platform::chunks_that_draw(png).has_value(), extra == 0);
        EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).status,
                  extra == 0 ? RegularFileStatus::ok : RegularFileStatus::unreadable);
    }
    const QByteArray empty_blocks = with_pixel_stream(picture, stream_after_empty_blocks(180'000, EmptyBlock::dynamic, rows));
    ASSERT_GT(empty_blocks.size(), 2'000'000);
    EXPECT_FALSE(platform::chunks_that_draw(empty_blocks));
}

}  // namespace
