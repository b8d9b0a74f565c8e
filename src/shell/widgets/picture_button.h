#pragma once
// A button that shows only its picture: no border, the picture's size, the hand pointer.

#include <QString>

class QPushButton;
class QWidget;

namespace shell {

// A picture that cannot be read, or is larger than max_button_picture_size, leaves the button empty and zero-sized: nothing is shown.
QPushButton* make_picture_button(QWidget& parent, const QString& picture_file);

}  // namespace shell
