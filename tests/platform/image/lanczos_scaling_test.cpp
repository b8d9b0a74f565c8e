#include "image/lanczos_scaling.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <stdexcept>

namespace platform {
namespace {

QImage filled(int width, int height, QColor colour, QImage::Format format = QImage::Format_RGB32) {
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

// Black on the left `edge` columns, white on the rest.
QImage vertical_edge(int width, int height, int edge) {
    QImage image = filled(width, height, Qt::white);
    QPainter(&image).fillRect(0, 0, edge, height, Qt::black);
    return image;
}

struct ScaleCase {
    int width, height, target_width, target_height;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << " to " << c.target_width << "x" << c.target_height;
}

class ScaledSize : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledSize, IsTheRequestedSize) {
    const auto c = GetParam();
    const QImage scaled = lanczos_scaled(vertical_edge(c.width, c.height, c.width / 2),
                                         c.target_width, c.target_height);
    EXPECT_EQ(scaled.size(), QSize(c.target_width, c.target_height));
}

INSTANTIATE_TEST_SUITE_P(PreviewSizes, ScaledSize,
                         ::testing::Values(ScaleCase{900, 600, 600, 400},    // reduced
                                           ScaleCase{300, 100, 600, 200},    // enlarged
                                           ScaleCase{304, 228, 600, 449},
                                           ScaleCase{612, 5546, 600, 5437},  // a long sheet
                                           ScaleCase{1, 1, 5, 3},
                                           ScaleCase{7, 2, 1, 1}));

class ConstantColour : public ::testing::TestWithParam<QRgb> {};

TEST_P(ConstantColour, StaysTheSameColourEverywhere) {
    const QColor colour = QColor::fromRgba(GetParam());
    for (QSize target : {QSize(600, 400), QSize(37, 11)}) {
        const QImage scaled =
            lanczos_scaled(filled(90, 60, colour, QImage::Format_ARGB32), target.width(),
                           target.height());
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x)
                ASSERT_EQ(scaled.pixel(x, y), colour.rgba()) << x << "," << y << " at " << target.width();
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ConstantColour,
                         ::testing::Values(qRgba(255, 255, 255, 255), qRgba(0, 0, 0, 255),
                                           qRgba(200, 30, 90, 255), qRgba(0, 0, 0, 0)));

// Where a row's brightness first reaches half way from black to white.
double half_way_column(const QImage& image, int y) {
    for (int x = 1; x < image.width(); ++x) {
        const int left = qGray(image.pixel(x - 1, y)), right = qGray(image.pixel(x, y));
        if (left < 128 && right >= 128) return x - 1 + (128.0 - left) / (right - left) + 0.5;
    }
    return -1;
}

struct EdgeCase {
    int width, edge, target_width;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << "edge at " << c.edge << " of " << c.width << " to width " << c.target_width;
}

class VerticalEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(VerticalEdge, StaysInPlaceAndSharp) {
    const auto c = GetParam();
    const QImage scaled = lanczos_scaled(vertical_edge(c.width, 20, c.edge), c.target_width, 10);
    const double expected = static_cast<double>(c.edge) * c.target_width / c.width;
    for (int y = 0; y < scaled.height(); ++y) {
        EXPECT_NEAR(half_way_column(scaled, y), expected, 0.5) << "row " << y;
        // Black and white again within two target pixels of the edge (overshoot clamped).
        const int edge = static_cast<int>(expected);
        EXPECT_LE(qGray(scaled.pixel(edge - 2, y)), 12);
        EXPECT_GE(qGray(scaled.pixel(edge + 2, y)), 243);
        EXPECT_EQ(qGray(scaled.pixel(0, y)), 0);
        EXPECT_EQ(qGray(scaled.pixel(scaled.width() - 1, y)), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(ReduceAndEnlarge, VerticalEdge,
                         ::testing::Values(EdgeCase{200, 100, 100}, EdgeCase{200, 60, 50},
                                           EdgeCase{50, 20, 150}, EdgeCase{300, 150, 600}));

TEST(LanczosScaled, OnePixelCheckerReducedByTwoBecomesMidGrey) {
    QImage checker(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const QImage scaled = lanczos_scaled(checker, 32, 32);
    // Away from the picture's edges, where repeating the edge sample breaks the symmetry.
    for (int y = 4; y < 28; ++y)
        for (int x = 4; x < 28; ++x) {
            const QRgb pixel = scaled.pixel(x, y);
            ASSERT_NEAR(qRed(pixel), 128, 1) << x << "," << y;
            ASSERT_EQ(qRed(pixel), qGreen(pixel));
            ASSERT_EQ(qRed(pixel), qBlue(pixel));
        }
}

TEST(LanczosScaled, KeepingTheSizeKeepsEveryPixel) {
    QImage noise(40, 30, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    EXPECT_EQ(lanczos_scaled(noise, 40, 30), noise);
}

TEST(LanczosScaled, KeepsWhetherThePictureHasAlpha) {
    EXPECT_EQ(lanczos_scaled(filled(10, 10, Qt::red), 5, 5).format(), QImage::Format_RGB32);
    EXPECT_EQ(lanczos_scaled(filled(10, 10, Qt::red, QImage::Format_ARGB32), 5, 5).format(),
              QImage::Format_ARGB32);
    EXPECT_EQ(lanczos_scaled(filled(10, 10, Qt::red, QImage::Format_Indexed8), 5, 5).format(),
              QImage::Format_RGB32);
}

TEST(LanczosScaled, TransparentPixelsLendNoColourToTheirNeighbours) {
    QImage image = filled(40, 10, QColor(255, 0, 0, 0), QImage::Format_ARGB32);
    QPainter(&image).fillRect(20, 0, 20, 10, QColor(0, 0, 255));
    const QImage scaled = lanczos_scaled(image, 17, 5);
    for (int x = 0; x < scaled.width(); ++x) {
        const QColor pixel = scaled.pixelColor(x, 2);
        if (pixel.alpha() > 8) {
            EXPECT_LE(pixel.red(), 3) << "column " << x;
        }
    }
    EXPECT_EQ(scaled.pixelColor(16, 2), QColor(0, 0, 255));
    EXPECT_EQ(scaled.pixelColor(0, 2).alpha(), 0);
}

TEST(LanczosScaled, RefusesAnEmptyPictureAndSizesBelowOne) {
    EXPECT_THROW(lanczos_scaled(QImage(), 10, 10), std::invalid_argument);
    const QImage image = filled(4, 4, Qt::gray);
    for (QSize bad : {QSize(0, 5), QSize(5, 0), QSize(-1, 5), QSize(5, -3)})
        EXPECT_THROW(lanczos_scaled(image, bad.width(), bad.height()), std::invalid_argument)
            << bad.width() << "x" << bad.height();
}

}  // namespace
}  // namespace platform
