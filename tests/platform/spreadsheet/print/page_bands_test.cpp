#include "print/page_bands.h"

#include <gtest/gtest.h>

#include <ostream>

namespace spreadsheet {

void PrintTo(const Band& band, std::ostream* out) { *out << band.first << ".." << band.last; }

namespace {

struct BandCase {
    const char* name;
    std::vector<int> sizes;
    int limit;
    std::vector<Band> bands;
};

void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }

class PageBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(PageBands, KeepEveryItemWholeAndFillEachPage) {
    const auto& c = GetParam();
    EXPECT_EQ(page_bands(c.sizes, c.limit), c.bands);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageBands,
    ::testing::Values(
        BandCase{"nothing", {}, 100, {}},
        BandCase{"all_on_one_page", {30, 30, 40}, 100, {{0, 2}}},
        BandCase{"exactly_full", {50, 50, 50, 50}, 100, {{0, 1}, {2, 3}}},
        BandCase{"one_more_starts_a_page", {33, 33, 33, 33}, 100, {{0, 2}, {3, 3}}},
        BandCase{"too_large_alone", {40, 250, 40}, 100, {{0, 0}, {1, 1}, {2, 2}}},
        BandCase{"too_large_first", {250, 40, 40}, 100, {{0, 0}, {1, 2}}},
        BandCase{"hidden_items_join", {0, 60, 0, 40, 0, 10}, 100, {{0, 4}, {5, 5}}},
        BandCase{"only_hidden", {0, 0}, 100, {{0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spreadsheet
