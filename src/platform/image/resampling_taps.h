#pragma once
// Filter taps of a one-dimensional Lanczos resampling: for every output sample, the run of
// source samples it reads and their weights.

#include <vector>

namespace platform {

inline constexpr int lanczos_lobes = 3;

// The Lanczos window sinc(x)·sinc(x/a) for a = lanczos_lobes; 0 outside (-a, a).
double lanczos_kernel(double x);

struct SampleTaps {
    int first = 0;                  // index of the first source sample read
    std::vector<float> weights;     // one per source sample from `first`; they sum to 1
};

// Taps mapping source_size samples onto target_size samples. When reducing, the kernel is
// stretched by the reduction factor so that it also filters out what the target cannot hold.
// Source indices stay inside [0, source_size): samples beyond an edge repeat the edge sample.
std::vector<SampleTaps> resampling_taps(int source_size, int target_size);

}  // namespace platform
