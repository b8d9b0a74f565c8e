#include "same_picture.h"

#include <QColorSpace>

namespace {

bool same_description(const QImage& a, const QImage& b) {
    return a.format() == b.format() && a.size() == b.size() && a.colorSpace() == b.colorSpace() &&
           a.dotsPerMeterX() == b.dotsPerMeterX() && a.dotsPerMeterY() == b.dotsPerMeterY() &&
           a.colorTable() == b.colorTable();
}

// Qt compares indexed pictures by looking each index up in the colour table, which a decoder may
// leave shorter than the indexes reach: the indexes are compared themselves.
bool same_indexes(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixelIndex(x, y) != b.pixelIndex(x, y)) return false;
    return true;
}

bool indexed(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

}  // namespace

bool same_picture(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    if (!same_description(a, b)) return false;
    return indexed(a.format()) ? same_indexes(a, b) : a == b;
}
