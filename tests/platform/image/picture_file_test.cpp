// Reading pictures of the data folder: within 4096 × 4096, or the caller's smaller bound,
// they are decoded; a larger one is refused from its header, and a FIFO at the name is refused
// without waiting.

#include "picture_file.h"

#include "fifo_trap.h"
#include "icon_directory.h"
#include "icon_file.h"
#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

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

        const platform::PictureRead read = platform::read_picture(write(QStringLiteral("notes.png"), png));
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
        const platform::PictureRead read = platform::read_picture(path(QString::fromLatin1(name)));
        EXPECT_EQ(read.status, status);
        EXPECT_TRUE(read.image.isNull());
    }
    EXPECT_TRUE(platform::read_icon(path(QStringLiteral("pipe.ico"))).isNull()) << "icons are read the same way";
    EXPECT_FALSE(trap.released_a_waiting_reader());
}

}  // namespace
