// Reading pictures of the data folder: a PNG within the caller's bound is decoded; a larger one is
// refused from its header, a file of any other format is unreadable, a FIFO at the name is refused
// without waiting, and every shipped picture decodes as Qt decodes it.

#include "picture_file.h"

#include "fifo_trap.h"
#include "icon_directory.h"
#include "icon_file.h"
#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>

namespace {

using namespace png_fixtures;
using platform::RegularFileStatus;

class PictureFileTest : public testing::Test, protected png_fixtures::PictureFolder {};

TEST_F(PictureFileTest, APictureIsDecodedUpToItsBoundAndRefusedFromItsHeaderBeyond) {
    struct Case {
        int width, height;
        QSize bound;
        RegularFileStatus status;
    };
    const QSize line{800, 200};
    const Case cases[] = {
        {40, 20, platform::max_picture_size, RegularFileStatus::ok},
        {4096, 4096, platform::max_picture_size, RegularFileStatus::ok},
        {4097, 1, platform::max_picture_size, RegularFileStatus::too_large},
        {1, 4097, platform::max_picture_size, RegularFileStatus::too_large},
        {5600, 5600, platform::max_picture_size, RegularFileStatus::too_large},
        {800, 200, line, RegularFileStatus::ok},
        {801, 1, line, RegularFileStatus::too_large},
        {1, 201, line, RegularFileStatus::too_large},
        {4096, 4096, line, RegularFileStatus::too_large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " within " << c.bound.width() << " x " << c.bound.height());
        const platform::PictureRead read = platform::read_picture(save_mono(c.width, c.height), c.bound);
        EXPECT_EQ(read.status, c.status);
        if (c.status == RegularFileStatus::ok) {
            EXPECT_EQ(read.image.size(), QSize(c.width, c.height));
        } else {
            EXPECT_TRUE(read.image.isNull());
        }
    }
}

// A picture of 16 bits a channel takes 8 bytes a pixel: one at the bound still decodes, whole.
TEST_F(PictureFileTest, ADeepPictureAtTheBoundIsDecodedWithItsDepth) {
    QImage deep(800, 200, QImage::Format_RGBA64);
    deep.fill(QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0xffff));
    ASSERT_TRUE(deep.save(path(QStringLiteral("deep.png"))));
    const platform::PictureRead within = platform::read_picture(path(QStringLiteral("deep.png")), QSize(800, 200));
    ASSERT_EQ(within.status, RegularFileStatus::ok);
    EXPECT_EQ(within.image.pixelColor(799, 199).rgba64(), QColor::fromRgba64(0x1234, 0x5678, 0x9abc, 0xffff).rgba64());
    EXPECT_EQ(platform::read_picture(path(QStringLiteral("deep.png")), QSize(800, 199)).status, RegularFileStatus::too_large);
}

// Four notes of 7.9 MB each packed into 8 KB apiece, before the pixels or after them: read, they
// cost 130 MB and half a second.
TEST_F(PictureFileTest, APicturesCompressedNotesAreNotUnpacked) {
    const QByteArray picture = png_of(small_picture());
    for (const qsizetype at : {after_header, iend_at(picture)}) {
        SCOPED_TRACE(at);
        QByteArray png = picture;
        for (int index = 0; index < 4; ++index) png.insert(at, compressed_note_chunk());
        ASSERT_LT(png.size(), 40'000);
        ASSERT_EQ(QImage::fromData(png).textKeys(), QStringList{"Comment"}) << "the notes are well formed";

        const platform::PictureRead read = platform::read_picture(write(QStringLiteral("notes.png"), png), platform::max_picture_size);
        ASSERT_EQ(read.status, RegularFileStatus::ok);
        EXPECT_EQ(read.image, small_picture());
        EXPECT_TRUE(read.image.textKeys().isEmpty());
    }
}

// A file within 800 × 200 takes 3 MB at most, one within 4096 × 4096 129 MB: a small picture with
// more bytes after its end is refused unread.
TEST_F(PictureFileTest, AFileOfMoreBytesThanAPictureWithinTheBoundNeedsIsRefused) {
    EXPECT_EQ(platform::max_picture_file_mb(QSize(800, 200)), 3);
    EXPECT_EQ(platform::max_picture_file_mb(platform::max_picture_size), 129);
    const QByteArray png = png_of(small_picture());
    const std::pair<qsizetype, RegularFileStatus> cases[] = {
        {3 * 1024 * 1024, RegularFileStatus::ok},
        {3 * 1024 * 1024 + 1, RegularFileStatus::too_large},
    };
    for (const auto& [bytes, status] : cases) {
        SCOPED_TRACE(bytes);
        const QString file = write(QStringLiteral("padded.png"), png + QByteArray(bytes - png.size(), '\0'));
        const platform::PictureRead read = platform::read_picture(file, QSize(800, 200));
        EXPECT_EQ(read.status, status);
        if (status == RegularFileStatus::ok) {
            EXPECT_EQ(read.image, small_picture());
        }
    }
}

// An icon file at a picture's name is not handed to Qt's icon decoder, which would unpack the
// notes of the PNG images inside it.
TEST_F(PictureFileTest, AFifoAMissingFileAFileThatIsNoPictureAndAnIconFileGiveNoPicture) {
    write(QStringLiteral("text.png"), "no picture at all");
    QByteArray noted = png_of(small_picture());
    noted.insert(after_header, compressed_note_chunk());
    write(QStringLiteral("icon.png"), platform::icon_file_of({{{10, 10}, 32, true, noted}}));
    ASSERT_EQ(QImage(path(QStringLiteral("icon.png"))).textKeys(), (QStringList{"Comment", "_q_icoOrigDepth"}))
        << "Qt's icon decoder reads the notes";
    const FifoTrap trap({path(QStringLiteral("pipe.png")), path(QStringLiteral("pipe.ico"))});
    const std::pair<const char*, RegularFileStatus> cases[] = {
        {"pipe.png", RegularFileStatus::not_regular},
        {"none.png", RegularFileStatus::missing},
        {"text.png", RegularFileStatus::unreadable},
        {"icon.png", RegularFileStatus::unreadable},
    };
    for (const auto& [name, status] : cases) {
        SCOPED_TRACE(name);
        const platform::PictureRead read = platform::read_picture(path(QString::fromLatin1(name)), platform::max_picture_size);
        EXPECT_EQ(read.status, status);
        EXPECT_TRUE(read.image.isNull());
    }
    EXPECT_TRUE(platform::read_icon(path(QStringLiteral("pipe.ico"))).isNull()) << "icons are read the same way";
    EXPECT_FALSE(trap.released_a_waiting_reader());
}

QByteArray written(const QImage& picture, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(picture)) << format;
    return bytes;
}

// A GIF of 35 bytes whose logical screen is 2048 × 256 and whose one frame is 1 × 1: Qt's decoder
// gives the whole screen, whatever the frame's size.
QByteArray wide_screen_gif() {
    return QByteArray::fromHex("474946383961" "0008" "0001" "80" "00" "00" "000000" "ffffff"
                               "2c" "0000" "0000" "0100" "0100" "00" "02" "02" "4401" "00" "3b");
}

// Only PNG is decoded, whatever the file's name: every other format Qt knows reads as unreadable.
TEST_F(PictureFileTest, OnlyAPngIsDecoded) {
    const QImage picture = small_picture();
    ASSERT_FALSE(QImage::fromData(wide_screen_gif()).isNull()) << "Qt decodes the GIF";
    const std::pair<const char*, QByteArray> cases[] = {
        {"progressive JPEG", written(picture, "jpeg", true)},
        {"JPEG", written(picture, "jpeg")},
        {"GIF", wide_screen_gif()},
        {"BMP", written(picture, "bmp")},
        {"PPM", written(picture, "ppm")},
        {"XPM", written(picture, "xpm")},
        {"icon", written(picture, "ico")},
    };
    for (const auto& [format, bytes] : cases) {
        SCOPED_TRACE(format);
        ASSERT_FALSE(QImage::fromData(bytes).isNull()) << "Qt decodes it";
        const platform::PictureRead read = platform::read_picture(write(QStringLiteral("yanshi.png"), bytes), platform::max_picture_size);
        EXPECT_EQ(read.status, RegularFileStatus::unreadable);
        EXPECT_TRUE(read.image.isNull());
    }
    EXPECT_EQ(platform::read_picture(write(QStringLiteral("yanshi.png"), png_of(picture)), platform::max_picture_size).image, picture);
}

// What a decoder gives is held to the bound once more, whatever the header said.
TEST(PictureWithin, KeepsOnlyADecodedPictureWithinTheBound) {
    const QSize bound{40, 30};
    const struct {
        QSize size;
        RegularFileStatus status;
    } cases[] = {{{40, 30}, RegularFileStatus::ok}, {{1, 1}, RegularFileStatus::ok}, {{41, 30}, RegularFileStatus::too_large},
                 {{40, 31}, RegularFileStatus::too_large}, {{2048, 256}, RegularFileStatus::too_large},
                 {{}, RegularFileStatus::unreadable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << " x " << c.size.height());
        QImage decoded(c.size, QImage::Format_ARGB32);
        decoded.fill(Qt::red);
        const platform::PictureRead kept = platform::picture_within(decoded, bound);
        EXPECT_EQ(kept.status, c.status);
        EXPECT_EQ(kept.image.isNull(), c.status != RegularFileStatus::ok);
    }
}

// Screening takes nothing from what a shipped picture draws.
TEST(ShippedPictures, DecodePixelForPixelAsQtDecodesThem) {
    QDirIterator files(QStringLiteral(SHIPPED_DATA_FOLDER), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    int pictures = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        SCOPED_TRACE(file.toStdString());
        const QImage expected = QImage(file);
        ASSERT_FALSE(expected.isNull());
        const platform::PictureRead read = platform::read_picture(file, expected.size());
        ASSERT_EQ(read.status, RegularFileStatus::ok);
        EXPECT_EQ(read.image.format(), expected.format());
        EXPECT_EQ(read.image, expected);
        ++pictures;
    }
    EXPECT_GE(pictures, 20) << "the data folder's pictures were found";
}

}  // namespace
