#include "picture_probe.h"

namespace spreadsheet::testing {

Cell text_cell(const QString& value, int alignment, double points) {
    Cell cell;
    cell.value = value;
    cell.format.horizontal_alignment = alignment;
    cell.format.font_size = points;
    return cell;
}

bool is_ink(QRgb pixel) { return qGray(pixel) < 160; }

QRect ink_bounds(const QImage& image, const QRect& area) {
    QRect bounds;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (is_ink(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect ink_bounds(const QImage& image) { return ink_bounds(image, image.rect()); }

std::vector<std::pair<int, int>> ink_band_rows(const QImage& image, const QRect& area) {
    std::vector<std::pair<int, int>> bands;
    bool previous = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const bool inked = !ink_bounds(image, QRect(area.left(), y, area.width(), 1)).isNull();
        if (inked && !previous) bands.push_back({y, y});
        if (inked) bands.back().second = y;
        previous = inked;
    }
    return bands;
}

int ink_bands(const QImage& image, const QRect& area) { return int(ink_band_rows(image, area).size()); }

int ink_count_down(const QImage& image, int x, int from_y, int to_y) {
    int count = 0;
    for (int y = from_y; y <= to_y; ++y) count += is_ink(image.pixel(x, y)) ? 1 : 0;
    return count;
}

int ink_count_across(const QImage& image, int y, int from_x, int to_x) {
    int count = 0;
    for (int x = from_x; x <= to_x; ++x) count += is_ink(image.pixel(x, y)) ? 1 : 0;
    return count;
}

}  // namespace spreadsheet::testing
