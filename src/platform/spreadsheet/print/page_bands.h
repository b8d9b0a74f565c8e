#pragma once
// Cutting a run of columns or rows into pages without cutting any of them.

#include <vector>

namespace spreadsheet {

// Inclusive run of indices, in the numbering of the sizes handed to page_bands.
struct Band {
    int first = 0;
    int last = 0;
    bool operator==(const Band&) const = default;
};

// Consecutive bands of items whose sizes add up to at most `limit` each, in order. An item
// larger than the limit gets a band of its own (it is cut at the page's edge when drawn); items
// of size 0 join the band they fall in. No sizes give no bands.
std::vector<Band> page_bands(const std::vector<int>& sizes, int limit);

}  // namespace spreadsheet
