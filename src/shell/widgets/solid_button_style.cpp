#include "solid_button_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace shell {

namespace {

const QColor border_colour(QStringLiteral("gray"));

// A pressed button shows a darker face; a black one, which cannot darken, a dark gray.
QColor pressed_face(const QColor& face) { return face.lightness() < 40 ? QColor(70, 70, 70) : face.darker(125); }

class SolidButtonStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelButtonCommand) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QColor face = option->palette.color(QPalette::Button);
        const bool pressed = option->state & (State_Sunken | State_On);
        const bool focused = option->state & State_HasFocus;
        painter->save();
        painter->setPen(focused ? option->palette.color(QPalette::Highlight) : border_colour);
        painter->setBrush(pressed ? pressed_face(face) : face);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

QStyle& solid_button_style() {
    static QPointer<SolidButtonStyle> style;
    if (!style) {
        // Over the application's own style, so sizes and every other element stay as they are.
        style = new SolidButtonStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return *style;
}

}  // namespace shell
