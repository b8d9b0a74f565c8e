#include "picture/range_picture.h"

#include "picture/cell_fonts.h"

#include <cmath>

namespace spreadsheet {

int column_pixels(double width_in_characters) {
    // Two pixels of margin on either side and one of grid line around the characters.
    constexpr double padding = 5.0;
    if (width_in_characters <= 0.0) return 0;
    return static_cast<int>(std::lround(max_digit_width() * width_in_characters + padding));
}

int row_pixels(double height_in_points) {
    if (height_in_points <= 0.0) return 0;
    return static_cast<int>(std::lround(height_in_points * 96.0 / 72.0));
}

}  // namespace spreadsheet
