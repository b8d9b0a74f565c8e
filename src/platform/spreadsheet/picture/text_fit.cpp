#include "picture/text_fit.h"

#include "model/engine_error.h"
#include "picture/cell_fonts.h"
#include "picture/cell_text_layout.h"
#include "picture/range_picture.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace spreadsheet {

namespace {

// A device that draws nothing, for measuring at a resolution.
class MeasuringDevice {
public:
    explicit MeasuringDevice(int dpi) : image_(1, 1, QImage::Format_RGB32), fonts_(&image_), scale_(dpi / 96.0) {
        const int dots_per_meter = static_cast<int>(std::lround(dpi / 0.0254));
        image_.setDotsPerMeterX(dots_per_meter);
        image_.setDotsPerMeterY(dots_per_meter);
    }
    MeasuringDevice(const MeasuringDevice&) = delete;
    MeasuringDevice& operator=(const MeasuringDevice&) = delete;

    // The lines of the cell's text in a box `box` (96-dpi pixels), in 96-dpi pixels from the
    // box's corner, with the font they are drawn in.
    std::vector<QRectF> lines(const Cell& cell, QSizeF box, double* line_spacing = nullptr) {
        const CellFont& font = fonts_.at(cell.format.effective_font_size());
        if (line_spacing) *line_spacing = font.declared_line_spacing / scale_;
        const QRectF area = text_area(QRectF(QPointF(0, 0), box * scale_), scale_, scale_);
        std::vector<QRectF> rects;
        if (cell.wraps()) {
            QTextLayout layout(wrapped_layout_text(cell.value), font.font, &image_);
            const auto extents = break_into_lines(layout, font, cell.format.horizontal_alignment, area.width());
            rects = place_lines(layout, extents, area.height());
            for (QRectF& rect : rects) rect.translate(area.topLeft());
        } else {
            rects.push_back(single_line_rect(area, font, font.extent_of(cell.value), cell.format.horizontal_alignment,
                                             font.metrics.horizontalAdvance(cell.value)));
        }
        for (QRectF& rect : rects)
            rect = QRectF(rect.x() / scale_, rect.y() / scale_, rect.width() / scale_, rect.height() / scale_);
        return rects;
    }

private:
    QImage image_;
    CellFonts fonts_;
    double scale_;
};

// Blank pixels a row keeps below its text: the bottom padding and the grid line.
constexpr double pixels_below_text = 2.0;

class TextMeasure {
public:
    explicit TextMeasure(const QString& operation) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw EngineError(operation, QStringLiteral("measuring text needs a running QGuiApplication"),
                              QStringLiteral("无法排版单元格文字"));
        for (int dpi : {picture_dpi, print_dpi}) devices_.push_back(std::make_unique<MeasuringDevice>(dpi));
    }

    // Whether the unwrapped text is wider than the room its cell leaves it at some resolution.
    bool wider_than_box(const Cell& cell, double box_width) {
        const QSizeF box(box_width, 100);
        const double room = text_area(QRectF(QPointF(0, 0), box), 1, 1).width();
        return std::any_of(devices_.begin(), devices_.end(),
                           [&](const auto& device) { return device->lines(cell, box).front().width() > room; });
    }

    // 96-dpi pixels the row needs below the text's top: every line at the larger of its drawn
    // height and the declared line spacing.
    int needed_pixels(const Cell& cell, double box_width) {
        double needed = 0;
        for (const auto& device : devices_) {
            double spacing = 0;
            double total = 0;
            for (const QRectF& line : device->lines(cell, QSizeF(box_width, 100), &spacing))
                total += std::max(line.height(), spacing);
            needed = std::max(needed, total + pixels_below_text);
        }
        return static_cast<int>(std::ceil(needed - 1e-6));
    }

private:
    std::vector<std::unique_ptr<MeasuringDevice>> devices_;
};

double columns_width(const SheetData& sheet, int first, int last) {
    double width = 0;
    for (int column = first; column <= last; ++column) width += column_pixels(sheet.column_width(column));
    return width;
}

// The box of the cell's text: its own cell, or its merge when it is the merge's first cell;
// nullopt for a cell hidden inside a merge.
std::optional<CellRange> text_box(const SheetData& sheet, CellAddress cell) {
    const CellRange* merge = sheet.merge_at(cell);
    if (!merge) return CellRange{cell.row, cell.column, cell.row, cell.column};
    if (merge->first_row != cell.row || merge->first_column != cell.column) return std::nullopt;
    return *merge;
}

// Calls visit(address, cell, box) for every cell of the range with a text in a box of its own.
template <typename Visit>
void for_each_text(const SheetData& sheet, const CellRange& range, Visit&& visit) {
    for (auto it = sheet.cells.lower_bound({range.first_row, range.first_column});
         it != sheet.cells.end() && it->first.row <= range.last_row; ++it) {
        if (!range.contains(it->first) || it->second.value.isEmpty()) continue;
        if (const auto box = text_box(sheet, it->first)) visit(it->first, it->second, *box);
    }
}

}  // namespace

std::vector<CellAddress> overwide_cells(const SheetData& sheet, const CellRange& range, const QString& operation) {
    TextMeasure measure(operation);
    std::vector<CellAddress> cells;
    for_each_text(sheet, range, [&](CellAddress address, const Cell& cell, const CellRange& box) {
        if (!cell.wraps() && measure.wider_than_box(cell, columns_width(sheet, box.first_column, box.last_column)))
            cells.push_back(address);
    });
    return cells;
}

std::map<int, double> rows_lower_than_their_texts(const SheetData& sheet, const CellRange& range,
                                                  const QString& operation) {
    TextMeasure measure(operation);
    std::map<int, int> needed;   // 96-dpi pixels by row
    for_each_text(sheet, range, [&](CellAddress address, const Cell& cell, const CellRange& box) {
        if (box.row_count() != 1) return;
        const int pixels = measure.needed_pixels(cell, columns_width(sheet, box.first_column, box.last_column));
        int& row = needed[address.row];
        row = std::max(row, pixels);
    });
    std::map<int, double> rows;
    for (const auto& [row, pixels] : needed) {
        const double points = std::min(max_row_height, pixels * 72.0 / 96.0);
        if (row_pixels(sheet.row_height(row)) < row_pixels(points)) rows.emplace(row, points);
    }
    return rows;
}

}  // namespace spreadsheet
