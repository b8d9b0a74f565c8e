#include "image/lanczos_scaling.h"

#include "image/resampling_taps.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// Four float channels per pixel in premultiplied A, R, G, B order, row after row.
struct FloatPlane {
    int width = 0;
    int height = 0;
    std::vector<float> values;
    float* row(int y) { return values.data() + static_cast<size_t>(y) * width * 4; }
    const float* row(int y) const { return values.data() + static_cast<size_t>(y) * width * 4; }
};

FloatPlane scaled_rows(const QImage& source, int target_width) {
    const auto taps = resampling_taps(source.width(), target_width);
    FloatPlane plane{target_width, source.height(),
                     std::vector<float>(static_cast<size_t>(target_width) * source.height() * 4)};
    for (int y = 0; y < source.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        float* out = plane.row(y);
        for (int x = 0; x < target_width; ++x) {
            std::array<float, 4> sum{};
            const SampleTaps& tap = taps[x];
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                const QRgb pixel = pixels[tap.first + k];
                const float weight = tap.weights[k];
                sum[0] += weight * qAlpha(pixel);
                sum[1] += weight * qRed(pixel);
                sum[2] += weight * qGreen(pixel);
                sum[3] += weight * qBlue(pixel);
            }
            std::copy(sum.begin(), sum.end(), out + x * 4);
        }
    }
    return plane;
}

int to_channel(float value, int ceiling) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, ceiling);
}

QRgb to_premultiplied_pixel(const float* channels) {
    const int alpha = to_channel(channels[0], 255);
    return qRgba(to_channel(channels[1], alpha), to_channel(channels[2], alpha),
                 to_channel(channels[3], alpha), alpha);
}

QImage scaled_columns(const FloatPlane& rows, int target_height) {
    const auto taps = resampling_taps(rows.height, target_height);
    QImage target(rows.width, target_height, QImage::Format_ARGB32_Premultiplied);
    std::vector<float> sum(static_cast<size_t>(rows.width) * 4);
    for (int y = 0; y < target_height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const SampleTaps& tap = taps[y];
        for (size_t k = 0; k < tap.weights.size(); ++k) {
            const float* source = rows.row(tap.first + static_cast<int>(k));
            const float weight = tap.weights[k];
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += weight * source[i];
        }
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < rows.width; ++x) out[x] = to_premultiplied_pixel(sum.data() + x * 4);
    }
    return target;
}

}  // namespace

QImage lanczos_scaled(const QImage& picture, int width, int height) {
    if (picture.isNull()) throw std::invalid_argument("lanczos_scaled: the picture is empty");
    if (width < 1 || height < 1)
        throw std::invalid_argument("lanczos_scaled: the target size must be at least 1 x 1");
    // Filtering premultiplied colours keeps transparent pixels from bleeding their colour.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scaled = scaled_columns(scaled_rows(source, width), height);
    return scaled.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                            : QImage::Format_RGB32);
}

}  // namespace platform
