#include "picture/text_measure.h"

#include "model/engine_error.h"
#include "picture/cell_fonts.h"
#include "picture/cell_text_layout.h"
#include "picture/text_width_bound.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>

namespace spreadsheet {

namespace {

// Blank pixels a row keeps below its text: the bottom padding and the grid line.
constexpr double pixels_below_text = 2.0;

// The room a box `box_width` 96-dpi pixels wide leaves its text.
double room_in(double box_width) { return text_area(QRectF(0, 0, box_width, 100), 1, 1).width(); }

// Whole 96-dpi pixels for a need in pixels, ignoring the rounding noise of the scaled layouts.
int whole_pixels(double needed) { return static_cast<int>(std::ceil(needed - 1e-6)); }

}  // namespace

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
    // box's corner.
    std::vector<QRectF> lines(const Cell& cell, QSizeF box) {
        const CellFont& font = fonts_.at(cell.format.effective_font_size());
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

    // 96-dpi pixels the unwrapped text is at most wide; nullopt where it has no bound.
    std::optional<double> width_at_most(const Cell& cell) {
        const double points = cell.format.effective_font_size();
        auto bound = bounds_.find(points);
        if (bound == bounds_.end()) bound = bounds_.try_emplace(points, fonts_.at(points).font, &image_).first;
        const std::optional<double> width = bound->second.at_most(cell.value);
        if (!width) return std::nullopt;
        return *width / scale_;
    }

    // The declared font's line spacing at a size, in 96-dpi pixels.
    double line_spacing(double points) { return fonts_.at(points).declared_line_spacing / scale_; }

    // How high the unwrapped text's line is drawn, in 96-dpi pixels: as lines() places it.
    double single_line_height(const Cell& cell) {
        const CellFont& font = fonts_.at(cell.format.effective_font_size());
        return font.extent_of(cell.value).height() / scale_;
    }

    // The highest any unwrapped line is drawn at a size, in 96-dpi pixels.
    double tallest_single_line(double points) { return fonts_.at(points).with_fallback.height() / scale_; }

private:
    QImage image_;
    CellFonts fonts_;
    std::map<double, TextWidthBound> bounds_;
    double scale_;
};

TextMeasure::TextMeasure(const QString& operation, Shortcuts shortcuts) : shortcuts_(shortcuts) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EngineError(operation, QStringLiteral("measuring text needs a running QGuiApplication"),
                          QStringLiteral("无法排版单元格文字"));
    for (int dpi : {picture_dpi, print_dpi}) devices_.push_back(std::make_unique<MeasuringDevice>(dpi));
}

TextMeasure::~TextMeasure() = default;

TextMeasure::TextKey TextMeasure::key_of(const Cell& cell, double box_width) {
    return {cell.value, cell.format.effective_font_size(), box_width, cell.format.horizontal_alignment};
}

bool TextMeasure::wider_than_box(const Cell& cell, double box_width) {
    if (shortcuts_ == Shortcuts::taken && surely_narrower_than(cell, room_in(box_width))) return false;
    const TextKey key = key_of(cell, box_width);
    const auto known = wider_.constFind(key);
    if (known != wider_.constEnd()) return *known;
    return wider_.insert(key, measured_wider_than_box(cell, box_width)).value();
}

bool TextMeasure::surely_narrower_than(const Cell& cell, double room) {
    return std::all_of(devices_.begin(), devices_.end(), [&](const auto& device) {
        const std::optional<double> width = device->width_at_most(cell);
        return width && *width <= room;
    });
}

bool TextMeasure::measured_wider_than_box(const Cell& cell, double box_width) {
    ++texts_laid_out_;
    const double room = room_in(box_width);
    return std::any_of(devices_.begin(), devices_.end(), [&](const auto& device) {
        return device->lines(cell, QSizeF(box_width, 100)).front().width() > room;
    });
}

template <typename LineHeight>
int TextMeasure::one_line_pixels(double points, LineHeight&& line_height) {
    double needed = 0;
    for (const auto& device : devices_)
        needed = std::max(needed, std::max(line_height(*device), device->line_spacing(points)) + pixels_below_text);
    return whole_pixels(needed);
}

int TextMeasure::needed_pixels(const Cell& cell, double box_width) {
    const double points = cell.format.effective_font_size();
    if (!cell.wraps())
        return one_line_pixels(points, [&](MeasuringDevice& device) { return device.single_line_height(cell); });
    const TextKey key = key_of(cell, box_width);
    const auto known = wrapped_pixels_.constFind(key);
    if (known != wrapped_pixels_.constEnd()) return *known;
    return wrapped_pixels_.insert(key, measured_pixels(cell, box_width)).value();
}

int TextMeasure::measured_pixels(const Cell& cell, double box_width) {
    ++texts_laid_out_;
    double needed = 0;
    for (const auto& device : devices_) {
        const double spacing = device->line_spacing(cell.format.effective_font_size());
        double total = 0;
        for (const QRectF& line : device->lines(cell, QSizeF(box_width, 100)))
            total += std::max(line.height(), spacing);
        needed = std::max(needed, total + pixels_below_text);
    }
    return whole_pixels(needed);
}

bool TextMeasure::one_line_surely_fits(double points, int row_pixels) {
    return shortcuts_ == Shortcuts::taken && single_line_pixels_at_most(points) <= row_pixels;
}

int TextMeasure::single_line_pixels_at_most(double points) {
    auto known = single_line_bounds_.find(points);
    if (known == single_line_bounds_.end()) {
        const int pixels =
            one_line_pixels(points, [&](MeasuringDevice& device) { return device.tallest_single_line(points); });
        known = single_line_bounds_.emplace(points, pixels).first;
    }
    return known->second;
}

}  // namespace spreadsheet
