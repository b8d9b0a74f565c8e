#include "image/png_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace platform {
namespace {

// A picture of random pixels in the given format, so that every channel of every pixel counts.
QImage noise(QImage::Format format) {
    QImage picture(37, 23, format);
    std::mt19937 random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, static_cast<QRgb>(random()) | (format == QImage::Format_RGB32 ? 0xff000000u : 0u));
    return picture;
}

TEST(PngWriter, WritesEveryPixelAsQtReadsItBack) {
    QTemporaryDir folder;
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage picture = noise(format);
        const QString file = folder.filePath(QStringLiteral("yulan.png"));
        write_png_quickly(picture, file);
        const QImage read(file, "PNG");
        ASSERT_FALSE(read.isNull()) << format;
        EXPECT_EQ(read.hasAlphaChannel(), picture.hasAlphaChannel()) << format;
        const auto common = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(read.convertToFormat(common), picture.convertToFormat(common)) << format;
    }
}

TEST(PngWriter, RefusesAFolderThatIsNotThereAndLeavesNoFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("missing/yulan.png"));
    try {
        write_png_quickly(noise(QImage::Format_RGB32), file);
        ADD_FAILURE() << "written into a folder that is not there";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("无法写入 %1：文件夹不存在").arg(file));
    }
    EXPECT_FALSE(QFile::exists(file));
}

// A link at the file's name pointing into another folder: the link gives way to the picture and
// the file it pointed at keeps its bytes.
TEST(PngWriter, ReplacesALinkAtItsNameInsteadOfWritingThroughIt) {
    QTemporaryDir folder, elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("notes.txt"));
    QFile notes(outside);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the teacher's notes");
    notes.close();
    const QString file = folder.filePath(QStringLiteral("yulan.png"));
    ASSERT_TRUE(QFile::link(outside, file));

    const QImage picture = noise(QImage::Format_RGB32);
    write_png_quickly(picture, file);

    EXPECT_FALSE(QFileInfo(file).isSymLink());
    EXPECT_EQ(QImage(file, "PNG").convertToFormat(QImage::Format_RGB32), picture);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("the teacher's notes"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("yulan.png")})
        << "no temporary file stays behind";
}

}  // namespace
}  // namespace platform
