// Reading pictures and icons of the data folder: within 4096 × 4096, or the caller's smaller bound,
// they are decoded; a larger one is refused from its header, and a FIFO at the name is refused
// without waiting.

#include "picture_file.h"

#include "fifo_trap.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::RegularFileStatus;

class PictureFileTest : public testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    // A one-bit picture: even 5600 × 5600 costs only 4 MB to write, so the test stays light.
    QString save(int width, int height) const {
        QImage picture(width, height, QImage::Format_Mono);
        picture.fill(1);
        const QString file = path(QStringLiteral("%1x%2.png").arg(width).arg(height));
        EXPECT_TRUE(picture.save(file));
        return file;
    }
    QTemporaryDir folder;
};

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
        const platform::PictureRead read = platform::read_picture(save(c.width, c.height), c.bound);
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

TEST_F(PictureFileTest, AFifoAMissingFileAndAFileThatIsNoPictureGiveNoPicture) {
    QFile text(path(QStringLiteral("text.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture at all");
    text.close();
    const FifoTrap trap({path(QStringLiteral("pipe.png")), path(QStringLiteral("pipe.ico"))});
    const std::pair<const char*, RegularFileStatus> cases[] = {
        {"pipe.png", RegularFileStatus::not_regular},
        {"none.png", RegularFileStatus::missing},
        {"text.png", RegularFileStatus::unreadable},
    };
    for (const auto& [name, status] : cases) {
        SCOPED_TRACE(name);
        const platform::PictureRead read = platform::read_picture(path(QString::fromLatin1(name)));
        EXPECT_EQ(read.status, status);
        EXPECT_TRUE(read.image.isNull());
    }
    EXPECT_TRUE(platform::read_icon(path(QStringLiteral("pipe.ico"))).isNull());
    EXPECT_FALSE(trap.released_a_waiting_reader());
}

TEST_F(PictureFileTest, AnIconKeepsEveryImageOfItsFileAndIsRefusedWholeWhenOneIsTooLarge) {
    const QIcon shipped = platform::read_icon(QStringLiteral(SHIPPED_ICON));
    EXPECT_EQ(shipped.availableSizes().size(), 3);
    EXPECT_TRUE(platform::read_icon(save(5600, 5600)).isNull());
    EXPECT_EQ(platform::read_icon(save(4096, 16)).availableSizes(), (QList<QSize>{QSize(4096, 16)}));
}

}  // namespace
