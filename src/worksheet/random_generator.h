#pragma once
// The one pseudo-random generator of the process, seeded once from the system. Everything that
// draws takes a generator by reference, so tests can hand in a seeded one.

#include <random>

namespace worksheet {

using RandomGenerator = std::mt19937_64;

RandomGenerator& process_random_generator();

}  // namespace worksheet
