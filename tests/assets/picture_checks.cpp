#include "picture_checks.h"

#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace asset_test {
namespace {

constexpr int fewest_colours = 32;
constexpr double least_drawn_share = 0.03;

QImage as_argb(const QImage& picture) { return picture.convertToFormat(QImage::Format_ARGB32); }

int largest_channel_difference(QRgb first, QRgb second) {
    return std::max({std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                     std::abs(qBlue(first) - qBlue(second)), std::abs(qAlpha(first) - qAlpha(second))});
}

}  // namespace

QList<QImage> decoded_frames(const QString& path, QString* format) {
    QImageReader reader(path);
    *format = QString::fromLatin1(reader.format());
    QList<QImage> frames;
    do {
        const QImage frame = reader.read();
        if (frame.isNull()) break;
        frames.append(frame);
    } while (reader.jumpToNextImage());
    return frames;
}

QString blankness_problem(const QImage& picture) {
    const QImage pixels = as_argb(picture);
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) ++counts[line[x]];
    }
    if (counts.size() < fewest_colours) return QStringLiteral("only %1 colours").arg(counts.size());
    const qsizetype commonest = *std::max_element(counts.cbegin(), counts.cend());
    const double drawn_share = 1.0 - double(commonest) / double(qsizetype(pixels.width()) * pixels.height());
    if (drawn_share < least_drawn_share) return QStringLiteral("only %1 of the pixels drawn").arg(drawn_share);
    return {};
}

bool fully_opaque(const QImage& picture) {
    const QImage pixels = as_argb(picture);
    for (int y = 0; y < pixels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(line[x]) != 255) return false;
        }
    }
    return true;
}

double share_of_differing_pixels(const QImage& first, const QImage& second, int threshold) {
    const QImage a = as_argb(first);
    const QImage b = as_argb(second);
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* line_a = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* line_b = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) differing += largest_channel_difference(line_a[x], line_b[x]) > threshold;
    }
    return double(differing) / double(qsizetype(a.width()) * a.height());
}

}  // namespace asset_test
