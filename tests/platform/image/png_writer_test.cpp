#include "image/png_writer.h"

#include <QDir>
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
    EXPECT_THROW(write_png_quickly(noise(QImage::Format_RGB32), file), std::runtime_error);
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace platform
