#include "image/resampling_taps.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

namespace platform {
namespace {

TEST(LanczosKernel, IsOneAtZeroAndZeroAtOtherWholeNumbersAndOutsideItsLobes) {
    EXPECT_DOUBLE_EQ(lanczos_kernel(0.0), 1.0);
    for (double x : {-2.0, -1.0, 1.0, 2.0}) EXPECT_NEAR(lanczos_kernel(x), 0.0, 1e-12) << x;
    for (double x : {-3.0, 3.0, 3.5, -10.0}) EXPECT_EQ(lanczos_kernel(x), 0.0) << x;
    EXPECT_LT(lanczos_kernel(1.5), 0.0);   // the first negative lobe
    EXPECT_DOUBLE_EQ(lanczos_kernel(0.7), lanczos_kernel(-0.7));
}

struct SizePair {
    int source;
    int target;
};

void PrintTo(const SizePair& pair, std::ostream* out) { *out << pair.source << " to " << pair.target; }

class TapsPerSize : public ::testing::TestWithParam<SizePair> {};

TEST_P(TapsPerSize, CoverEveryTargetStayInsideTheSourceAndSumToOne) {
    const auto [source, target] = GetParam();
    const auto taps = resampling_taps(source, target);
    ASSERT_EQ(static_cast<int>(taps.size()), target);
    for (const auto& tap : taps) {
        ASSERT_FALSE(tap.weights.empty());
        EXPECT_GE(tap.first, 0);
        EXPECT_LE(tap.first + static_cast<int>(tap.weights.size()), source);
        EXPECT_NEAR(std::accumulate(tap.weights.begin(), tap.weights.end(), 0.0), 1.0, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(EnlargeReduceAndKeep, TapsPerSize,
                         ::testing::Values(SizePair{1, 1}, SizePair{1, 7}, SizePair{5, 1},
                                           SizePair{304, 600}, SizePair{900, 600},
                                           SizePair{10, 3}, SizePair{6, 6}));

TEST(ResamplingTaps, ReducingStretchesTheKernelOverMoreSourceSamples) {
    const auto same = resampling_taps(100, 100);
    const auto halved = resampling_taps(100, 50);
    EXPECT_EQ(same[50].weights.size(), 5u);           // x - 2 .. x + 2; ±3 weigh nothing
    EXPECT_GE(halved[25].weights.size(), 10u);        // six source samples each side
}

TEST(ResamplingTaps, KeepingTheSizeReadsExactlyTheSameSample) {
    const auto taps = resampling_taps(8, 8);
    for (int target = 0; target < 8; ++target) {
        const auto& tap = taps[target];
        for (size_t k = 0; k < tap.weights.size(); ++k) {
            const int source = tap.first + static_cast<int>(k);
            EXPECT_NEAR(tap.weights[k], source == target ? 1.0 : 0.0, 1e-6)
                << "target " << target << " source " << source;
        }
    }
}

}  // namespace
}  // namespace platform
