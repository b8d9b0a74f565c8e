#include "pictograms.h"

#include <QPainterPath>
#include <QPolygonF>

namespace assets::pictogram {
namespace {

// Maps a 100 x 100 design square onto the box for as long as it lives.
class DesignSquare {
public:
    DesignSquare(QPainter& painter, const QRectF& box) : painter_(painter) {
        painter_.save();
        painter_.translate(box.topLeft());
        painter_.scale(box.width() / 100.0, box.height() / 100.0);
    }
    ~DesignSquare() { painter_.restore(); }
    DesignSquare(const DesignSquare&) = delete;
    DesignSquare& operator=(const DesignSquare&) = delete;

private:
    QPainter& painter_;
};

void fill_with(QPainter& painter, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
}

void stroke_with(QPainter& painter, const QColor& colour, double width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

void play(QPainter& painter, const QRectF& box, const QColor& ink) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawPolygon(QPolygonF({{30, 16}, {30, 84}, {84, 50}}));
}

void speaker(QPainter& painter, const QRectF& box, const QColor& ink, bool muted) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawRoundedRect(QRectF(8, 36, 20, 28), 3, 3);
    painter.drawPolygon(QPolygonF({{26, 36}, {52, 14}, {52, 86}, {26, 64}}));
    if (muted) {
        stroke_with(painter, ink, 9);
        painter.drawLine(QLineF(64, 34, 92, 66));
        painter.drawLine(QLineF(92, 34, 64, 66));
        return;
    }
    stroke_with(painter, ink, 8);
    painter.drawArc(QRectF(40, 32, 36, 36), -50 * 16, 100 * 16);
    painter.drawArc(QRectF(32, 16, 64, 68), -50 * 16, 100 * 16);
}

void printer(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawRect(QRectF(26, 8, 48, 26));
    painter.drawRoundedRect(QRectF(6, 30, 88, 42), 8, 8);
    fill_with(painter, hole);
    painter.drawEllipse(QPointF(80, 42), 4, 4);
    painter.drawRect(QRectF(24, 56, 52, 6));
    fill_with(painter, ink);
    painter.drawRect(QRectF(26, 60, 48, 32));
    fill_with(painter, hole);
    painter.drawRect(QRectF(34, 70, 32, 5));
    painter.drawRect(QRectF(34, 80, 24, 5));
}

void table(QPainter& painter, const QRectF& box, const QColor& ink) {
    DesignSquare square(painter, box);
    // A table whose header row is filled, so it still reads as a table at toolbar size.
    fill_with(painter, ink);
    painter.drawRect(QRectF(4, 8, 92, 28));
    stroke_with(painter, ink, 10);
    painter.drawRect(QRectF(9, 13, 82, 76));
    painter.drawLine(QLineF(50, 13, 50, 89));
    painter.drawLine(QLineF(9, 62, 91, 62));
}

void folder(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawRoundedRect(QRectF(6, 16, 36, 20), 5, 5);
    painter.drawRoundedRect(QRectF(6, 24, 88, 62), 7, 7);
    fill_with(painter, hole);
    painter.drawRect(QRectF(6, 36, 88, 5));
}

void shop_bag(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole) {
    DesignSquare square(painter, box);
    stroke_with(painter, ink, 8);
    painter.drawArc(QRectF(32, 8, 36, 44), 0, 180 * 16);
    fill_with(painter, ink);
    painter.drawRoundedRect(QRectF(14, 32, 72, 60), 8, 8);
    fill_with(painter, hole);
    painter.drawEllipse(QPointF(34, 48), 5, 5);
    painter.drawEllipse(QPointF(66, 48), 5, 5);
}

void chat_bubble(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawEllipse(QRectF(4, 10, 92, 64));
    painter.drawPolygon(QPolygonF({{22, 62}, {14, 92}, {46, 70}}));
    fill_with(painter, hole);
    for (double x : {30.0, 50.0, 70.0}) painter.drawEllipse(QPointF(x, 42), 6, 6);
}

void open_book(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawPolygon(QPolygonF({{4, 18}, {47, 26}, {47, 90}, {4, 82}}));
    painter.drawPolygon(QPolygonF({{96, 18}, {53, 26}, {53, 90}, {96, 82}}));
    stroke_with(painter, hole, 5);
    for (double y : {40.0, 54.0, 68.0}) {
        painter.drawLine(QLineF(14, y - 6, 38, y));
        painter.drawLine(QLineF(86, y - 6, 62, y));
    }
}

void calculator(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& hole) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawRoundedRect(QRectF(18, 4, 64, 92), 10, 10);
    fill_with(painter, hole);
    painter.drawRoundedRect(QRectF(28, 14, 44, 20), 3, 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawRoundedRect(QRectF(28 + column * 16, 44 + row * 16, 11, 10), 2, 2);
        }
    }
}

void arithmetic_signs(QPainter& painter, const QRectF& box, const QColor& ink) {
    DesignSquare square(painter, box);
    stroke_with(painter, ink, 10);
    painter.drawLine(QLineF(10, 28, 42, 28));
    painter.drawLine(QLineF(26, 12, 26, 44));
    painter.drawLine(QLineF(58, 28, 90, 28));
    painter.drawLine(QLineF(14, 60, 38, 84));
    painter.drawLine(QLineF(38, 60, 14, 84));
    painter.drawLine(QLineF(58, 72, 90, 72));
    fill_with(painter, ink);
    painter.drawEllipse(QPointF(74, 58), 6, 6);
    painter.drawEllipse(QPointF(74, 86), 6, 6);
}

void two_people(QPainter& painter, const QRectF& box, const QColor& ink) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawEllipse(QPointF(34, 30), 15, 15);
    painter.drawEllipse(QPointF(70, 36), 13, 13);
    QPainterPath left;
    left.moveTo(6, 90);
    left.cubicTo(6, 56, 62, 56, 62, 90);
    left.closeSubpath();
    painter.drawPath(left);
    QPainterPath right;
    right.moveTo(54, 90);
    right.cubicTo(54, 62, 96, 62, 96, 90);
    right.closeSubpath();
    painter.drawPath(right);
}

void exclamation(QPainter& painter, const QRectF& box, const QColor& ink) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawPolygon(QPolygonF({{40, 10}, {60, 10}, {56, 64}, {44, 64}}));
    painter.drawEllipse(QPointF(50, 82), 9, 9);
}

void letter_t(QPainter& painter, const QRectF& box, const QColor& ink) {
    DesignSquare square(painter, box);
    fill_with(painter, ink);
    painter.drawRoundedRect(QRectF(14, 12, 72, 18), 4, 4);
    painter.drawRoundedRect(QRectF(40, 12, 20, 78), 4, 4);
}

void mouse_pointer(QPainter& painter, const QRectF& box, const QColor& ink, const QColor& outline) {
    DesignSquare square(painter, box);
    painter.setPen(QPen(outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPolygon(QPolygonF({{20, 4}, {20, 80}, {38, 64}, {52, 94}, {64, 88}, {50, 60}, {74, 58}}));
}

void tick(QPainter& painter, const QRectF& box, const QColor& ink) {
    DesignSquare square(painter, box);
    stroke_with(painter, ink, 14);
    painter.drawPolyline(QPolygonF({{16, 52}, {40, 76}, {84, 26}}));
}

}  // namespace assets::pictogram
