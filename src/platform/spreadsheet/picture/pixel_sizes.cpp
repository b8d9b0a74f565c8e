#include "picture/range_picture.h"

#include <cmath>

namespace spreadsheet {

int column_pixels(double width_in_characters) {
    if (width_in_characters <= 0.0) return 0;
    return static_cast<int>(std::lround(7.0 * width_in_characters + 5.0));
}

int row_pixels(double height_in_points) {
    if (height_in_points <= 0.0) return 0;
    return static_cast<int>(std::lround(height_in_points * 96.0 / 72.0));
}

}  // namespace spreadsheet
