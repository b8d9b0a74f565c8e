// Small drawings of the program's own controls, used to illustrate the help pictures.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace assets::mockup {

void button(QPainter& painter, const QRectF& box, const QString& caption, const QColor& fill, const QColor& text,
            double pixel_size = 14);
void check_box(QPainter& painter, QPointF top_left, const QString& caption, bool ticked, double pixel_size = 14);
void radio_button(QPainter& painter, QPointF top_left, const QString& caption, bool chosen, double pixel_size = 14);
void entry(QPainter& painter, const QRectF& box, const QString& text, double pixel_size = 14);
// A mouse seen from above, its right button highlighted.
void mouse_with_right_button(QPainter& painter, const QRectF& box, const QColor& highlight);
// The arrow pointer with its tip at the given point.
void pointer(QPainter& painter, QPointF tip, double size);

}  // namespace assets::mockup
