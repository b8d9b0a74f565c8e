#include "print/page_bands.h"

namespace spreadsheet {

std::vector<Band> page_bands(const std::vector<int>& sizes, int limit) {
    std::vector<Band> bands;
    int filled = 0;
    for (int index = 0; index < static_cast<int>(sizes.size()); ++index) {
        const int size = sizes[index];
        if (bands.empty() || (filled > 0 && filled + size > limit)) {
            bands.push_back({index, index});
            filled = 0;
        }
        bands.back().last = index;
        filled += size;
    }
    return bands;
}

}  // namespace spreadsheet
