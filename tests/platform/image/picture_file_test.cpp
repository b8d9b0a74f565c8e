// Reading pictures and icons of the data folder: within 4096 × 4096 they are decoded; a larger one
// is refused from its header, and a FIFO at the name is refused without waiting.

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

TEST_F(PictureFileTest, APictureIsDecodedUpTo4096By4096AndRefusedFromItsHeaderBeyond) {
    struct Case {
        int width, height;
        RegularFileStatus status;
    };
    const Case cases[] = {
        {40, 20, RegularFileStatus::ok},
        {4096, 4096, RegularFileStatus::ok},
        {4097, 1, RegularFileStatus::too_large},
        {1, 4097, RegularFileStatus::too_large},
        {5600, 5600, RegularFileStatus::too_large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const platform::PictureRead read = platform::read_picture(save(c.width, c.height));
        EXPECT_EQ(read.status, c.status);
        if (c.status == RegularFileStatus::ok) {
            EXPECT_EQ(read.image.size(), QSize(c.width, c.height));
        } else {
            EXPECT_TRUE(read.image.isNull());
        }
    }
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
