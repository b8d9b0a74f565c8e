#include "picture/cell_painter.h"

#include "picture/border_edges.h"
#include "picture/cell_fonts.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <optional>

namespace spreadsheet {

namespace {

// Blank pixels between a text and its cell's left or right edge, and above the bottom line.
constexpr double side_padding = 2.0;
constexpr double bottom_padding = 1.0;

const QColor hairline_colour(64, 64, 64);

class CellDrawing {
public:
    CellDrawing(QPainter& painter, QPointF origin)
        : painter_(painter), origin_(origin),
          scale_x_(painter.device()->logicalDpiX() / 96.0),
          scale_y_(painter.device()->logicalDpiY() / 96.0), fonts_(painter.device()) {}

    void borders(const std::vector<BorderSegment>& segments) {
        for (const auto& segment : segments)
            painter_.fillRect(on_device(segment.rect),
                              segment.line.weight == xl_hairline ? hairline_colour : Qt::black);
    }

    void text(const Cell& cell, const QRect& cell_rect) {
        if (cell.value.isEmpty() || cell_rect.isEmpty()) return;
        const QRectF box = on_device(cell_rect);
        const QRectF area = box.adjusted(side_padding * scale_x_, 0,
                                         -(side_padding + 1) * scale_x_,
                                         -(bottom_padding + 1) * scale_y_);
        const CellFont& font = fonts_.at(cell.format.effective_font_size());
        if (&font != current_font_) {   // setting a font costs more than drawing a short text
            painter_.setFont(font.font);
            current_font_ = &font;
        }
        painter_.setClipRect(box);
        if (cell.wraps())
            wrapped_text(cell, area);
        else
            single_line(cell, area, font.metrics);
    }

private:
    QRectF on_device(const QRect& rect) const {
        return QRectF(origin_.x() + rect.x() * scale_x_, origin_.y() + rect.y() * scale_y_,
                      rect.width() * scale_x_, rect.height() * scale_y_);
    }

    void single_line(const Cell& cell, const QRectF& area, const QFontMetricsF& metrics) {
        double x = area.left();
        const int alignment = cell.format.horizontal_alignment;
        if (alignment == xl_center || alignment == xl_right) {
            const double spare = area.width() - metrics.horizontalAdvance(cell.value);
            x += alignment == xl_center ? spare / 2 : spare;
        }
        painter_.drawText(QPointF(x, area.bottom() - metrics.descent()), cell.value);
    }

    void wrapped_text(const Cell& cell, const QRectF& area) {
        // Flags rather than a QTextOption: the same layout at a tenth of the cost.
        const int flags = Qt::AlignBottom | Qt::TextWordWrap | horizontal_flag(cell.format.horizontal_alignment);
        painter_.drawText(area, flags, cell.value);
    }

    static Qt::Alignment horizontal_flag(int alignment) {
        if (alignment == xl_center) return Qt::AlignHCenter;
        if (alignment == xl_right) return Qt::AlignRight;
        return Qt::AlignLeft;
    }

    QPainter& painter_;
    QPointF origin_;
    double scale_x_;
    double scale_y_;
    CellFonts fonts_;
    const CellFont* current_font_ = nullptr;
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

// The cells a cell's text spans: its merge, or itself; nullopt when a merge hides the text.
std::optional<CellRange> text_cells(CellAddress address, const std::vector<CellRange>& merges) {
    for (const auto& merge : merges) {
        if (!merge.contains(address)) continue;
        if (address.row != merge.first_row || address.column != merge.first_column) return std::nullopt;
        return merge;
    }
    return CellRange{address.row, address.column, address.row, address.column};
}

}  // namespace

void paint_cells(QPainter& painter, const SheetData& sheet, const RangeGeometry& geometry,
                 QPointF origin) {
    const CellRange& range = geometry.range();
    const std::vector<CellRange> merges = merges_within(sheet, range);
    painter.save();
    painter.setPen(Qt::black);
    CellDrawing drawing(painter, origin);
    for (auto it = sheet.cells.lower_bound({range.first_row, range.first_column});
         it != sheet.cells.end() && it->first.row <= range.last_row; ++it) {
        if (!range.contains(it->first)) continue;
        if (const auto cells = text_cells(it->first, merges))
            drawing.text(it->second, geometry.rect_of(clipped(*cells, range)));
    }
    painter.setClipping(false);
    drawing.borders(border_segments(sheet, geometry, merges));
    painter.restore();
}

}  // namespace spreadsheet
