// A 16-bit colour picture with a tRNS key, which libpng decodes instead of Qt's decoder, gets the
// colour space and pixel density Qt gives the same picture without its key, and is refused where
// Qt refuses that one.

#include "picture_file.h"
#include "png_chunks.h"
#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QtEndian>

#include <initializer_list>

namespace {

using namespace png_fixtures;
using platform::RegularFileStatus;

QByteArray big_endian(std::initializer_list<quint32> numbers) {
    QByteArray bytes;
    for (const quint32 number : numbers) {
        char word[4];
        qToBigEndian(number, word);
        bytes.append(word, 4);
    }
    return bytes;
}

// The file without its chunks of `type`.
QByteArray without_chunks(const QByteArray& png, QByteArrayView type) {
    QByteArray kept = png.first(8);
    platform::PngChunkWalk walk(png);
    while (std::optional<platform::PngChunk> chunk = walk.next())
        if (chunk->type != type) kept += chunk->whole.toByteArray();
    return kept + walk.rest().toByteArray();
}

QByteArray keyed_picture() { return libpng_picture({13, 9, 16, 2, false}, PngExtra::transparency); }

TEST(ColourKeyedPng, TakesTheColourSpaceAndPixelDensityQtGivesTheUnkeyedPicture) {
    const QByteArray srgb = png_chunk("sRGB", QByteArray(1, '\0'));
    const QByteArray gamma = png_chunk("gAMA", big_endian({45455}));
    const struct {
        const char* what;
        QByteArray chunks;
    } cases[] = {
        {"none", {}},
        {"sRGB", srgb},
        {"gAMA of 1 / 2.2", gamma},
        {"gAMA of 1", png_chunk("gAMA", big_endian({100000}))},
        {"sRGB and gAMA", srgb + gamma},
        {"gAMA and cHRM", gamma + png_chunk("cHRM", big_endian({31270, 32900, 70000, 29000, 20000, 70000, 15000, 6000}))},
        {"cHRM alone", png_chunk("cHRM", big_endian({31270, 32900, 70000, 29000, 20000, 70000, 15000, 6000}))},
        {"pHYs in metres", png_chunk("pHYs", big_endian({5000, 6000}) + QByteArray(1, '\1'))},
        {"pHYs without unit", png_chunk("pHYs", big_endian({5000, 6000}) + QByteArray(1, '\0'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray png = keyed_picture();
        png.insert(after_header, c.chunks);
        const QImage unkeyed = platform::decode_picture(without_chunks(png, "tRNS"), platform::max_picture_size).image;
        ASSERT_EQ(unkeyed.format(), QImage::Format_RGBX64) << "Qt's decoder reads the unkeyed picture";
        const QImage keyed = platform::decode_picture(png, platform::max_picture_size).image;
        ASSERT_EQ(keyed.format(), QImage::Format_RGBA64);
        EXPECT_EQ(keyed.colorSpace(), unkeyed.colorSpace());
        EXPECT_EQ(keyed.colorSpace().isValid(), unkeyed.colorSpace().isValid());
        EXPECT_EQ(keyed.dotsPerMeterX(), unkeyed.dotsPerMeterX());
        EXPECT_EQ(keyed.dotsPerMeterY(), unkeyed.dotsPerMeterY());
    }
}

QByteArray with_byte_flipped(QByteArray bytes, qsizetype at) {
    bytes[at] = char(bytes[at] ^ 0x40);
    return bytes;
}

TEST(ColourKeyedPng, IsRefusedWhereQtRefusesTheUnkeyedPicture) {
    const QByteArray png = keyed_picture();
    const qsizetype pixels = png.indexOf("IDAT") + 4, end = iend_at(png);
    const struct {
        const char* what;
        QByteArray file;
        RegularFileStatus status;
    } cases[] = {
        {"whole", png, RegularFileStatus::ok},
        {"cut inside its pixel data", png.left(pixels + 20), RegularFileStatus::unreadable},
        {"without IEND", png.left(end), RegularFileStatus::unreadable},
        {"with a pixel byte changed, its checksum wrong", with_byte_flipped(png, pixels + 10), RegularFileStatus::unreadable},
        {"with IEND's checksum wrong", with_byte_flipped(png, png.size() - 1), RegularFileStatus::unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::PictureRead unkeyed = platform::decode_picture(without_chunks(c.file, "tRNS"), platform::max_picture_size);
        const platform::PictureRead keyed = platform::decode_picture(c.file, platform::max_picture_size);
        EXPECT_EQ(unkeyed.status, c.status) << "as Qt's decoder reads the unkeyed picture";
        EXPECT_EQ(keyed.status, c.status);
        EXPECT_EQ(keyed.image.isNull(), c.status != RegularFileStatus::ok);
    }
}

}  // namespace
