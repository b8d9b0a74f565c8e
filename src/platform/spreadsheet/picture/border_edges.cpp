#include "picture/border_edges.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace spreadsheet {

namespace {

int weight_rank(const BorderLine& line) {
    if (!line.visible()) return 0;
    switch (line.weight) {
    case xl_hairline: return 1;
    case xl_thin: return 2;
    case xl_medium: return 3;
    case xl_thick: return 4;
    default: return 2;
    }
}

enum class Direction { vertical, horizontal };

// An edge of the range's grid: a vertical edge at column grid line `line` (0 = the range's left
// edge) beside row `cell`, or a horizontal edge at row grid line `line` above column `cell`;
// both relative to the range's first row and column.
struct EdgeKey {
    Direction direction;
    int line;
    int cell;
    auto operator<=>(const EdgeKey&) const = default;
};

class EdgeCollector {
public:
    EdgeCollector(const CellRange& range, const std::vector<CellRange>& merges)
        : range_(range), merges_(merges) {}

    void add_cell(CellAddress address, const CellFormat& format) {
        const int row = address.row - range_.first_row;
        const int column = address.column - range_.first_column;
        if (!inside_merge(address, {address.row, address.column - 1}))
            add({Direction::vertical, column, row}, format.left);
        if (!inside_merge(address, {address.row, address.column + 1}))
            add({Direction::vertical, column + 1, row}, format.right);
        if (!inside_merge(address, {address.row - 1, address.column}))
            add({Direction::horizontal, row, column}, format.top);
        if (!inside_merge(address, {address.row + 1, address.column}))
            add({Direction::horizontal, row + 1, column}, format.bottom);
    }
    const std::map<EdgeKey, BorderLine>& edges() const { return edges_; }

private:
    bool inside_merge(CellAddress cell, CellAddress neighbour) const {
        return std::any_of(merges_.begin(), merges_.end(), [&](const CellRange& merge) {
            return merge.contains(cell) && merge.contains(neighbour);
        });
    }
    void add(EdgeKey key, const BorderLine& line) {
        if (!line.visible()) return;
        auto [it, inserted] = edges_.try_emplace(key, line);
        if (!inserted && weight_rank(line) > weight_rank(it->second)) it->second = line;
    }

    CellRange range_;
    const std::vector<CellRange>& merges_;
    std::map<EdgeKey, BorderLine> edges_;
};

// Start of a line of `thickness` pixels on grid position `edge`, kept inside [0, extent).
int line_start(int edge, int thickness, int extent) {
    return std::clamp(edge - (thickness + 1) / 2, 0, std::max(0, extent - thickness));
}

QRect segment_rect(const EdgeKey& key, int thickness, const RangeGeometry& geometry) {
    const CellRange& range = geometry.range();
    if (key.direction == Direction::vertical) {
        const int row = range.first_row + key.cell;
        const int top = geometry.row_edge(row), bottom = geometry.row_edge(row + 1);
        const int x = line_start(geometry.column_edge(range.first_column + key.line), thickness,
                                 geometry.width());
        const int y = std::max(0, top - 1);
        return top == bottom ? QRect() : QRect(x, y, thickness, bottom - y);
    }
    const int column = range.first_column + key.cell;
    const int left = geometry.column_edge(column), right = geometry.column_edge(column + 1);
    const int y = line_start(geometry.row_edge(range.first_row + key.line), thickness,
                             geometry.height());
    const int x = std::max(0, left - 1);
    return left == right ? QRect() : QRect(x, y, right - x, thickness);
}

}  // namespace

int border_thickness(const BorderLine& line) {
    if (line.weight == xl_medium) return 2;
    if (line.weight == xl_thick) return 3;
    return 1;
}

std::vector<BorderSegment> border_segments(const SheetData& sheet, const RangeGeometry& geometry,
                                           const std::vector<CellRange>& merges) {
    const CellRange& range = geometry.range();
    EdgeCollector collector(range, merges);
    for (auto it = sheet.cells.lower_bound({range.first_row, range.first_column});
         it != sheet.cells.end() && it->first.row <= range.last_row; ++it) {
        const CellAddress cell = it->first;
        if (range.contains(cell) && !geometry.rect_of({cell.row, cell.column, cell.row, cell.column}).isEmpty())
            collector.add_cell(cell, it->second.format);
    }
    std::vector<BorderSegment> segments;
    for (const auto& [key, line] : collector.edges()) {
        const QRect rect = segment_rect(key, border_thickness(line), geometry);
        if (!rect.isEmpty()) segments.push_back({rect, line});
    }
    return segments;
}

}  // namespace spreadsheet
