#pragma once
// Bounds on a settings file the program reads. The real file is one object of seven members on
// 172 bytes; a hand edit may add a little, never this much.

#include <cstddef>

namespace settings::limits {

inline constexpr std::size_t max_file_bytes = 64 * 1024;
inline constexpr int max_depth = 8;          // objects and arrays inside one another
inline constexpr int max_values = 1024;      // every member and element, at every depth

}  // namespace settings::limits
