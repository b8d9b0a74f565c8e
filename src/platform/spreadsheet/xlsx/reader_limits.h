#pragma once
// Caps on what a workbook file may make the reader hold, so a hostile file cannot exhaust memory
// or time. Real workbooks of the builds stay far below every one of them.

#include <cstdint>

namespace spreadsheet::reader_limits {

inline constexpr int64_t max_file_bytes = 256ll << 20;      // the .xlsx file itself
inline constexpr int64_t max_part_bytes = 64ll << 20;       // one part, uncompressed
inline constexpr int64_t max_package_bytes = 256ll << 20;   // every part read, uncompressed
inline constexpr int64_t max_entries = 65536;               // members of the zip archive
inline constexpr int max_sheets = 4096;
inline constexpr int64_t max_cells_and_rows = 1'000'000;    // cells and row heights, whole workbook
inline constexpr int64_t max_shared_strings = 2'000'000;
inline constexpr int max_styles = 65536;                    // fonts, borders and cell formats each
inline constexpr int max_merges_per_sheet = 10000;
inline constexpr int64_t max_column_span = 2 * 16384;       // columns named by a sheet's <col>s
// A sheet's used range, merges included: the grid of the older .xls format, hundreds of times
// the two columns and few hundred rows of the largest sheet a build writes.
inline constexpr int max_used_rows = 65536;
inline constexpr int max_used_columns = 256;

}  // namespace spreadsheet::reader_limits
