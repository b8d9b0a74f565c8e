#include "image/lanczos_scaling.h"

#include "image/resampling_taps.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {

namespace {

// The picture's rows scaled to the target width, four float channels per pixel in premultiplied
// A, R, G, B order, made when the vertical pass first reads them. Only the rows that one output row
// reads are held, so a tall picture costs a few rows of floats instead of a whole plane of them.
class ScaledRows {
public:
    ScaledRows(const QImage& source, int target_width, size_t rows_held)
        : source_(source), taps_(resampling_taps(source.width(), target_width)), width_(target_width),
          held_(rows_held, -1), values_(rows_held * static_cast<size_t>(target_width) * 4) {}

    int width() const { return width_; }

    const float* row(int y) {
        const size_t slot = static_cast<size_t>(y) % held_.size();
        float* out = values_.data() + slot * static_cast<size_t>(width_) * 4;
        if (held_[slot] != y) {
            scale_row(y, out);
            held_[slot] = y;
        }
        return out;
    }

private:
    void scale_row(int y, float* out) const {
        const auto* pixels = reinterpret_cast<const QRgb*>(source_.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            std::array<float, 4> sum{};
            const SampleTaps& tap = taps_[x];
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

    const QImage& source_;
    std::vector<SampleTaps> taps_;
    int width_;
    std::vector<int> held_;       // the source row in each slot; -1 for none
    std::vector<float> values_;
};

int to_channel(float value, int ceiling) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, ceiling);
}

QRgb to_premultiplied_pixel(const float* channels) {
    const int alpha = to_channel(channels[0], 255);
    return qRgba(to_channel(channels[1], alpha), to_channel(channels[2], alpha),
                 to_channel(channels[3], alpha), alpha);
}

size_t widest_run(const std::vector<SampleTaps>& taps) {
    size_t widest = 1;
    for (const SampleTaps& tap : taps) widest = std::max(widest, tap.weights.size());
    return widest;
}

// Scales the source's rows to `target`'s width, then its columns to `target`'s height, for the
// target rows [first_row, end_row).
// Target rows are written through `target_bits` taken once beforehand: QImage::scanLine may not be
// called from several threads at once.
void scale_band(const QImage& source, uchar* target_bits, qsizetype target_bytes_per_line, int target_width,
                const std::vector<SampleTaps>& taps, int first_row, int end_row) {
    ScaledRows rows(source, target_width, widest_run(taps));
    std::vector<float> sum(static_cast<size_t>(rows.width()) * 4);
    for (int y = first_row; y < end_row; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const SampleTaps& tap = taps[y];
        for (size_t k = 0; k < tap.weights.size(); ++k) {
            const float* row = rows.row(tap.first + static_cast<int>(k));
            const float weight = tap.weights[k];
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += weight * row[i];
        }
        auto* out = reinterpret_cast<QRgb*>(target_bits + y * target_bytes_per_line);
        for (int x = 0; x < rows.width(); ++x) out[x] = to_premultiplied_pixel(sum.data() + x * 4);
    }
}

// A tall picture (the preview of a whole sheet) is scaled in bands of rows on up to four cores;
// every target row is computed the same way whichever band holds it.
constexpr int max_bands = 4;
constexpr int min_rows_per_band = 512;

void scale_into(const QImage& source, QImage& target) {
    const auto taps = resampling_taps(source.height(), target.height());
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int bands = std::clamp(target.height() / min_rows_per_band, 1, std::min(cores, max_bands));
    uchar* bits = target.bits();
    const auto band_rows = [&](int band) { return target.height() * band / bands; };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(scale_band, std::cref(source), bits, target.bytesPerLine(), target.width(),
                             std::cref(taps), band_rows(band), band_rows(band + 1));
    scale_band(source, bits, target.bytesPerLine(), target.width(), taps, 0, band_rows(1));
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace

QImage lanczos_scaled(const QImage& picture, int width, int height) {
    if (picture.isNull()) throw std::invalid_argument("lanczos_scaled: the picture is empty");
    if (width < 1 || height < 1)
        throw std::invalid_argument("lanczos_scaled: the target size must be at least 1 x 1");
    // Filtering premultiplied colours keeps transparent pixels from bleeding their colour. An
    // opaque RGB32 picture already is premultiplied (every alpha 255) and is filtered as it is.
    const bool opaque = !picture.hasAlphaChannel();
    const QImage source = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage scaled(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (scaled.isNull()) throw std::invalid_argument("lanczos_scaled: the target picture is too large");
    scale_into(source, scaled);
    return opaque ? scaled : scaled.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace platform
