#pragma once
// The look of the controls: named colours, the hand pointer, placing at a pixel position.

#include <QColor>
#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

namespace shell {

// A named colour (white, black, red, green, orange, purple, cyan, gray).
QColor named_colour(const char* name);

// Button face and caption colours; the face is one solid fill of its colour in a thin border.
void paint_button(QAbstractButton& button, const QColor& face, const QColor& caption);
// Background and text of a label, check button or frame.
void paint_background(QWidget& widget, const QColor& background);
void paint_text(QWidget& widget, const QColor& text);

void use_hand_pointer(QWidget& widget);

// A secondary window: named, titled, of its size, gone for good once closed.
void prepare_secondary_window(QWidget& window, const QString& name, const QString& title, QSize size);

// Names the control, places its top-left corner at (x, y) of its parent and gives it the size
// its content needs unless a fixed size was set.
void place(QWidget& widget, const QString& name, int x, int y);

}  // namespace shell
