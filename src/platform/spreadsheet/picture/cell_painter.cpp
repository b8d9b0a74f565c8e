#include "picture/cell_painter.h"

#include "picture/border_edges.h"
#include "picture/cell_fonts.h"
#include "picture/cell_text_layout.h"
#include "picture/text_overflow.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace spreadsheet {

namespace {

const QColor hairline_colour(64, 64, 64);

// Where a cell's text goes: the cell (or merge) it belongs to, and for a single cell its
// address, from which an unwrapped text may run on over empty neighbours.
struct TextPlace {
    CellAddress cell;                     // the cell holding the text
    QRect cell_rect;                      // 96-dpi pixels from the range's corner
    std::optional<CellAddress> single;    // unset for a merge
};

class CellDrawing {
public:
    CellDrawing(QPainter& painter, QPointF origin, const SheetData& sheet, const RangeGeometry& geometry,
                const std::vector<CellRange>& merges, std::vector<PlacedLine>* placed)
        : painter_(painter), origin_(origin),
          scale_x_(painter.device()->logicalDpiX() / 96.0),
          scale_y_(painter.device()->logicalDpiY() / 96.0), fonts_(painter.device()), sheet_(sheet),
          geometry_(geometry), merges_(merges), placed_(placed) {}

    void borders(const std::vector<BorderSegment>& segments) {
        for (const auto& segment : segments)
            painter_.fillRect(on_device(segment.rect),
                              segment.line.weight == xl_hairline ? hairline_colour : Qt::black);
    }

    void text(const Cell& cell, const TextPlace& place) {
        if (cell.value.isEmpty() || place.cell_rect.isEmpty()) return;
        const QRectF box = on_device(place.cell_rect);
        const QRectF area = text_area(box, scale_x_, scale_y_);
        const CellFont& font = fonts_.at(cell.format.effective_font_size());
        if (&font != current_font_) {   // setting a font costs more than drawing a short text
            painter_.setFont(font.font);
            current_font_ = &font;
        }
        std::vector<QRectF> lines;
        if (cell.wraps()) {
            painter_.setClipRect(box);
            lines = wrapped_text(cell, area, font);
        } else {
            lines = {single_line(cell, place, box, area, font)};
        }
        if (placed_)
            for (const QRectF& line : lines) placed_->push_back({place.cell, box, line});
    }

private:
    QRectF on_device(const QRect& rect) const {
        return QRectF(origin_.x() + rect.x() * scale_x_, origin_.y() + rect.y() * scale_y_,
                      rect.width() * scale_x_, rect.height() * scale_y_);
    }

    // One line on the baseline the declared face puts above the cell's bottom; a text wider than
    // its cell runs on over empty neighbours (right of a left-aligned text, left of a
    // right-aligned one, both ways from a centred one) and is clipped where they end. Returns
    // where the line lies, the part clipped away included.
    QRectF single_line(const Cell& cell, const TextPlace& place, const QRectF& box, const QRectF& area,
                       const CellFont& font) {
        const double width = font.metrics.horizontalAdvance(cell.value);
        const QRectF line =
            single_line_rect(area, font, font.extent_of(cell.value), cell.format.horizontal_alignment, width);
        QRectF clip = box;
        if (width > area.width() && place.single) {
            const double left_extra = area.left() - line.x(), right_extra = line.right() - area.right();
            clip = on_device(overflow_rect(sheet_, geometry_, merges_, *place.single, pixels_96(left_extra),
                                           pixels_96(right_extra)));
        }
        painter_.setClipRect(clip);
        painter_.drawText(QPointF(line.x(), area.bottom() - font.declared_face.descent), cell.value);
        return line;
    }

    // The lines stacked upwards from the cell's bottom, each as high as the faces it uses. When
    // they are taller than the cell, the top lines are cut at the cell's top edge. Returns where
    // each line lies.
    std::vector<QRectF> wrapped_text(const Cell& cell, const QRectF& area, const CellFont& font) {
        QTextLayout layout(wrapped_layout_text(cell.value), font.font, painter_.device());
        const std::vector<LineExtent> extents =
            break_into_lines(layout, font, cell.format.horizontal_alignment, area.width());
        std::vector<QRectF> lines = place_lines(layout, extents, area.height());
        layout.draw(&painter_, area.topLeft());
        for (QRectF& line : lines) line.translate(area.topLeft());
        return lines;
    }

    int pixels_96(double device_extra) const {
        return device_extra <= 0 ? 0 : int(std::ceil(device_extra / scale_x_));
    }

    QPainter& painter_;
    QPointF origin_;
    double scale_x_;
    double scale_y_;
    CellFonts fonts_;
    const CellFont* current_font_ = nullptr;
    const SheetData& sheet_;
    const RangeGeometry& geometry_;
    const std::vector<CellRange>& merges_;
    std::vector<PlacedLine>* placed_;
};

std::vector<CellRange> merges_within(const SheetData& sheet, const CellRange& range) {
    std::vector<CellRange> merges;
    std::copy_if(sheet.merges.begin(), sheet.merges.end(), std::back_inserter(merges),
                 [&](const CellRange& merge) { return merge.intersects(range); });
    return merges;
}

CellRange clipped(const CellRange& cells, const CellRange& range) {
    return {std::max(cells.first_row, range.first_row), std::max(cells.first_column, range.first_column),
            std::min(cells.last_row, range.last_row), std::min(cells.last_column, range.last_column)};
}

// Where a cell's text goes: its merge's part inside the range, or itself; nullopt when a merge
// hides the text.
std::optional<TextPlace> text_place(CellAddress address, const std::vector<CellRange>& merges,
                                    const RangeGeometry& geometry) {
    for (const auto& merge : merges) {
        if (!merge.contains(address)) continue;
        if (address.row != merge.first_row || address.column != merge.first_column) return std::nullopt;
        return TextPlace{address, geometry.rect_of(clipped(merge, geometry.range())), std::nullopt};
    }
    return TextPlace{address, geometry.rect_of({address.row, address.column, address.row, address.column}), address};
}

}  // namespace

void paint_cells(QPainter& painter, const SheetData& sheet, const RangeGeometry& geometry, QPointF origin,
                 std::vector<PlacedLine>* placed) {
    const CellRange& range = geometry.range();
    const std::vector<CellRange> merges = merges_within(sheet, range);
    painter.save();
    painter.setPen(Qt::black);
    CellDrawing drawing(painter, origin, sheet, geometry, merges, placed);
    for (auto it = sheet.cells.lower_bound({range.first_row, range.first_column});
         it != sheet.cells.end() && it->first.row <= range.last_row; ++it) {
        if (!range.contains(it->first) || it->second.value.isEmpty()) continue;
        if (const auto place = text_place(it->first, merges, geometry)) drawing.text(it->second, *place);
    }
    painter.setClipping(false);
    drawing.borders(border_segments(sheet, geometry, merges));
    painter.restore();
}

}  // namespace spreadsheet
