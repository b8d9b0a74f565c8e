#include "control_look.h"

#include "solid_button_style.h"

#include <QAbstractButton>
#include <QPalette>
#include <QWidget>

namespace shell {

QColor named_colour(const char* name) { return QColor(QString::fromLatin1(name)); }

void paint_button(QAbstractButton& button, const QColor& face, const QColor& caption) {
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, caption);
    button.setPalette(palette);
    button.setStyle(&solid_button_style());
}

void paint_background(QWidget& widget, const QColor& background) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, background);
    widget.setPalette(palette);
    // Buttons fill from their button colour by default; the background is the window colour.
    widget.setBackgroundRole(QPalette::Window);
    widget.setAutoFillBackground(true);
}

void paint_text(QWidget& widget, const QColor& text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    widget.setPalette(palette);
}

void use_hand_pointer(QWidget& widget) { widget.setCursor(Qt::PointingHandCursor); }

void prepare_secondary_window(QWidget& window, const QString& name, const QString& title, QSize size) {
    window.setObjectName(name);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setWindowTitle(title);
    window.resize(size);
}

void place(QWidget& widget, const QString& name, int x, int y) {
    widget.setObjectName(name);
    const bool fixed = widget.minimumSize() == widget.maximumSize();
    if (!fixed) widget.adjustSize();
    widget.move(x, y);
}

}  // namespace shell
