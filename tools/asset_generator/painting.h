// Drawing helpers shared by every picture: the font, text boxes, cards and badges.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace assets {

// The CJK sans-serif face every picture writes in, at a size in pixels.
QFont cjk_font(double pixel_size, bool bold = false);

// A new ARGB picture of the given size, filled with one colour (transparent by default).
QImage new_picture(int width, int height, const QColor& fill = Qt::transparent);

// A painter with antialiasing for shapes and text.
void prepare_painter(QPainter& painter);

struct TextStyle {
    double pixel_size = 14;
    QColor colour = Qt::black;
    int flags = Qt::AlignCenter;
    bool bold = false;
};

// Writes text into a box, wrapping as the flags say; shrinks the font until the text fits.
void draw_text(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);

// A rounded rectangle with a fill (a colour or a gradient) and a one-pixel border
// (no border when border is transparent).
void draw_card(QPainter& painter, const QRectF& box, const QBrush& fill, const QColor& border, double radius = 10);

// A gradient from one colour at `from` to another at `to`.
QLinearGradient gradient(QPointF from, QPointF to, const QColor& start, const QColor& end);

// A filled circle with a short white label in its middle, as used for step numbers.
void draw_badge(QPainter& painter, QPointF centre, double radius, const QString& label, const QColor& fill);

// A straight arrow with a filled head at its end.
void draw_arrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour, double width);

}  // namespace assets
