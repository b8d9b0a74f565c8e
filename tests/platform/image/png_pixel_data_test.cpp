// A PNG's pixel data may inflate to no more than its rows take: the bytes each shape takes are
// those libpng writes, interlaced or not, and one byte more refuses the picture before the decoder
// sees it, after inflating no more than that byte.

#include "pixel_data_inflation.h"
#include "picture_file.h"
#include "png_fixtures.h"
#include "png_header.h"
#include "png_screening.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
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
std::vector<PngShape> shapes() {
    const std::pair<int, std::vector<int>> depths[] = {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    const QSize sizes[] = {{1, 1}, {3, 2}, {5, 9}, {9, 1}, {17, 13}};
    std::vector<PngShape> all;
    for (const auto& [colour, colour_depths] : depths)
        for (const int depth : colour_depths)
            for (const QSize size : sizes)
                for (const bool interlaced : {false, true}) all.push_back({size.width(), size.height(), depth, colour, interlaced});
    return all;
}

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

}  // namespace
