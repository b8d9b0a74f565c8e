// Small symbols drawn from shapes, each fitted into a square box: used by icons, buttons and pictures.
// `ink` draws the symbol; `hole` draws the details cut into it (usually the background colour).
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace assets::pictogram {

void play(QPainter& painter, const QRectF& box, const QColor& ink);
void speaker(QPainter& painter, const QRectF& box, const QColor& ink, bool muted);
void printer(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole);
void table(QPainter& painter, const QRectF& box, const QColor& ink);
void folder(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole);
void shop_bag(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole);
void chat_bubble(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole);
void open_book(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole);
void calculator(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole);
void arithmetic_signs(QPainter& painter, const QRectF& box, const QColor& ink);
void two_people(QPainter& painter, const QRectF& box, const QColor& ink);
void exclamation(QPainter& painter, const QRectF& box, const QColor& ink);
void letter_t(QPainter& painter, const QRectF& box, const QColor& ink);
void mouse_pointer(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& outline);
void tick(QPainter& painter, const QRectF& box, const QColor& ink);

}  // namespace assets::pictogram
