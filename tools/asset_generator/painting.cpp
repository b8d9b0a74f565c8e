#include "painting.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace assets {

QFont cjk_font(double pixel_size, bool bold) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(int(std::lround(pixel_size)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage new_picture(int width, int height, const QColor& fill) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(fill);
    return picture;
}

void prepare_painter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style) {
    constexpr double smallest_share = 0.6;
    double size = style.pixel_size;
    QFont font = cjk_font(size, style.bold);
    while (size > style.pixel_size * smallest_share) {
        const QRectF needed = QFontMetricsF(font).boundingRect(box, style.flags, text);
        if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5) break;
        size -= 0.5;
        font = cjk_font(size, style.bold);
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(style.colour);
    painter.drawText(box, style.flags, text);
    painter.restore();
}

void draw_card(QPainter& painter, const QRectF& box, const QBrush& fill, const QColor& border, double radius) {
    painter.save();
    if (border.alpha() == 0) {
        painter.setPen(Qt::NoPen);
    } else {
        painter.setPen(QPen(border, 1));
    }
    painter.setBrush(fill);
    const QRectF inner = border.alpha() == 0 ? box : box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(inner, radius, radius);
    painter.restore();
}

QLinearGradient gradient(QPointF from, QPointF to, const QColor& start, const QColor& end) {
    QLinearGradient result(from, to);
    result.setColorAt(0, start);
    result.setColorAt(1, end);
    return result;
}

void draw_badge(QPainter& painter, QPointF centre, double radius, const QString& label, const QColor& fill) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    draw_text(painter, box, label, {radius * 1.15, Qt::white, Qt::AlignCenter, true});
}

void draw_arrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width) {
    const double head = width * 3.2;
    const QLineF back = QLineF(to, from).unitVector();
    const QPointF direction = (back.p2() - back.p1());
    const QPointF normal(-direction.y(), direction.x());
    const QPointF base = to + direction * head;
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(from, base));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({to, base + normal * head * 0.6, base - normal * head * 0.6}));
    painter.restore();
}

}  // namespace assets
