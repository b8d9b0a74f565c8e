#include "picture/cell_text_layout.h"

#include "model/sheet_data.h"

#include <QTextOption>

namespace spreadsheet {

namespace {

// Blank pixels between a text and its cell's left or right edge, and above the bottom line.
constexpr double side_padding = 2.0;
constexpr double bottom_padding = 1.0;

Qt::Alignment horizontal_flag(int alignment) {
    if (alignment == xl_center) return Qt::AlignHCenter;
    if (alignment == xl_right) return Qt::AlignRight;
    return Qt::AlignLeft;
}

}  // namespace

QRectF text_area(const QRectF& box, double scale_x, double scale_y) {
    return box.adjusted(side_padding * scale_x, 0, -(side_padding + 1) * scale_x, -(bottom_padding + 1) * scale_y);
}

QString wrapped_layout_text(const QString& value) {
    QString text = value;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

std::vector<LineExtent> break_into_lines(QTextLayout& layout, const CellFont& font, int alignment, double width) {
    QTextOption option(horizontal_flag(alignment));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QString text = layout.text();
    std::vector<LineExtent> extents;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        extents.push_back(font.extent_of(QStringView(text).mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return extents;
}

std::vector<QRectF> place_lines(QTextLayout& layout, const std::vector<LineExtent>& extents, double area_height) {
    double total = 0;
    for (const LineExtent& extent : extents) total += extent.height();
    double top = area_height - total;
    std::vector<QRectF> rects;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        const LineExtent& extent = extents[size_t(index)];
        line.setPosition(QPointF(0, top + extent.ascent - line.ascent()));
        rects.emplace_back(line.x(), top, line.naturalTextWidth(), extent.height());
        top += extent.height();
    }
    return rects;
}

QRectF single_line_rect(const QRectF& area, const CellFont& font, const LineExtent& extent, int alignment, double width) {
    const double spare = area.width() - width;
    double x = area.left();
    if (alignment == xl_center) x += spare / 2;
    if (alignment == xl_right) x += spare;
    const double baseline = area.bottom() - font.declared_face.descent;
    return QRectF(x, baseline - extent.ascent, width, extent.height());
}

}  // namespace spreadsheet
