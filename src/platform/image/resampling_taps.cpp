#include "image/resampling_taps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

double sinc(double x) {
    if (x == 0.0) return 1.0;
    const double pi_x = std::numbers::pi * x;
    return std::sin(pi_x) / pi_x;
}

SampleTaps taps_for(double centre, double stretch, int source_size) {
    const double support = lanczos_lobes * stretch;
    const int first = static_cast<int>(std::floor(centre - support)) + 1;
    const int last = static_cast<int>(std::ceil(centre + support)) - 1;
    // Weights per clamped source index, so edge samples absorb what lies beyond the edge.
    const int clamped_first = std::clamp(first, 0, source_size - 1);
    const int clamped_last = std::clamp(last, 0, source_size - 1);
    std::vector<double> weights(clamped_last - clamped_first + 1, 0.0);
    double sum = 0.0;
    for (int index = first; index <= last; ++index) {
        const double weight = lanczos_kernel((index - centre) / stretch);
        weights[std::clamp(index, 0, source_size - 1) - clamped_first] += weight;
        sum += weight;
    }
    SampleTaps taps{clamped_first, {}};
    taps.weights.reserve(weights.size());
    for (double weight : weights) taps.weights.push_back(static_cast<float>(weight / sum));
    return taps;
}

}  // namespace

double lanczos_kernel(double x) {
    if (std::abs(x) >= lanczos_lobes) return 0.0;
    return sinc(x) * sinc(x / lanczos_lobes);
}

std::vector<SampleTaps> resampling_taps(int source_size, int target_size) {
    const double scale = static_cast<double>(source_size) / target_size;
    const double stretch = std::max(1.0, scale);
    std::vector<SampleTaps> all;
    all.reserve(target_size);
    for (int target = 0; target < target_size; ++target) {
        const double centre = (target + 0.5) * scale - 0.5;
        all.push_back(taps_for(centre, stretch, source_size));
    }
    return all;
}

}  // namespace platform
