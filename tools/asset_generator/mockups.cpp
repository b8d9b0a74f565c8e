#include "mockups.h"

#include "painting.h"
#include "palette.h"
#include "pictograms.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace assets::mockup {

void button(QPainter& painter, const QRectF& box, const QString& caption, const QColor& fill, const QColor& text,
            double pixel_size) {
    draw_card(painter, box, fill, fill.darker(125), 4);
    draw_text(painter, box, caption, {pixel_size, text, Qt::AlignCenter, true});
}

void check_box(QPainter& painter, QPointF top_left, const QString& caption, bool ticked, double pixel_size) {
    const QRectF square(top_left, QSizeF(pixel_size + 2, pixel_size + 2));
    draw_card(painter, square, palette::white, palette::grey, 2);
    if (ticked) pictogram::tick(painter, square.adjusted(2, 2, -2, -2), palette::green);
    const QRectF label(square.right() + 6, square.top() - 4, pixel_size * (caption.size() + 2), square.height() + 8);
    draw_text(painter, label, caption, {pixel_size, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, false});
}

void radio_button(QPainter& painter, QPointF top_left, const QString& caption, bool chosen, double pixel_size) {
    const double radius = pixel_size / 2 + 1;
    const QPointF centre = top_left + QPointF(radius, radius);
    painter.save();
    painter.setPen(QPen(palette::grey, 1));
    painter.setBrush(palette::white);
    painter.drawEllipse(centre, radius, radius);
    if (chosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::green);
        painter.drawEllipse(centre, radius * 0.5, radius * 0.5);
    }
    painter.restore();
    const QRectF label(top_left.x() + 2 * radius + 6, top_left.y() - 4, pixel_size * (caption.size() + 2), 2 * radius + 8);
    draw_text(painter, label, caption, {pixel_size, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, false});
}

void entry(QPainter& painter, const QRectF& box, const QString& text, double pixel_size) {
    draw_card(painter, box, palette::white, palette::grey, 2);
    draw_text(painter, box.adjusted(6, 0, -6, 0), text, {pixel_size, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, false});
    painter.save();
    painter.setPen(QPen(palette::ink, 1.2));
    const double caret = box.left() + 8 + QFontMetricsF(cjk_font(pixel_size)).horizontalAdvance(text);
    painter.drawLine(QLineF(caret, box.top() + 5, caret, box.bottom() - 5));
    painter.restore();
}

void mouse_with_right_button(QPainter& painter, const QRectF& box, const QColor& highlight) {
    painter.save();
    const double split = box.top() + box.height() * 0.42;
    QPainterPath body;
    body.addRoundedRect(box, box.width() * 0.45, box.width() * 0.45);
    painter.setPen(QPen(palette::ink, 2));
    painter.setBrush(palette::white);
    painter.drawPath(body);
    QPainterPath right_button;
    right_button.addRect(QRectF(box.center().x(), box.top(), box.width() / 2, split - box.top()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(highlight);
    painter.drawPath(right_button.intersected(body));
    painter.setPen(QPen(palette::ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    painter.drawLine(QLineF(box.left(), split, box.right(), split));
    painter.drawLine(QLineF(box.center().x(), box.top(), box.center().x(), split));
    painter.restore();
}

void pointer(QPainter& painter, QPointF tip, double size) {
    // The pointer's drawing has its tip at (20, 4) of its 100-unit square.
    const QPointF corner = tip - QPointF(0.20 * size, 0.04 * size);
    pictogram::mouse_pointer(painter, QRectF(corner, QSizeF(size, size)), palette::white, palette::ink);
}

}  // namespace assets::mockup
