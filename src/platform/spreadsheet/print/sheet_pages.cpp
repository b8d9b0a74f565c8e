#include "print/sheet_pages.h"

#include "picture/range_picture.h"
#include "print/page_bands.h"

#include <cmath>

namespace spreadsheet {

namespace {

std::vector<int> column_sizes(const SheetData& sheet, const CellRange& range) {
    std::vector<int> sizes;
    for (int column = range.first_column; column <= range.last_column; ++column)
        sizes.push_back(column_pixels(sheet.column_width(column)));
    return sizes;
}

std::vector<int> row_sizes(const SheetData& sheet, const CellRange& range) {
    std::vector<int> sizes;
    for (int row = range.first_row; row <= range.last_row; ++row)
        sizes.push_back(row_pixels(sheet.row_height(row)));
    return sizes;
}

struct PageGrid {
    CellRange used;
    std::vector<Band> columns;
    std::vector<Band> rows;
};

std::optional<PageGrid> page_grid(const SheetData& sheet, QSizeF printable) {
    const auto used = sheet.used_range();
    if (!used) return std::nullopt;
    return PageGrid{*used, page_bands(column_sizes(sheet, *used), static_cast<int>(std::floor(printable.width()))),
                    page_bands(row_sizes(sheet, *used), static_cast<int>(std::floor(printable.height())))};
}

}  // namespace

long long sheet_page_count(const SheetData& sheet, QSizeF printable) {
    const auto grid = page_grid(sheet, printable);
    return grid ? static_cast<long long>(grid->columns.size()) * static_cast<long long>(grid->rows.size()) : 0;
}

std::vector<CellRange> sheet_pages(const SheetData& sheet, QSizeF printable) {
    const auto grid = page_grid(sheet, printable);
    if (!grid) return {};
    const CellRange* used = &grid->used;
    const auto& columns = grid->columns;
    const auto& rows = grid->rows;
    std::vector<CellRange> pages;
    for (const Band& column_band : columns)
        for (const Band& row_band : rows)
            pages.push_back({used->first_row + row_band.first, used->first_column + column_band.first,
                             used->first_row + row_band.last, used->first_column + column_band.last});
    return pages;
}

}  // namespace spreadsheet
