#include "picture_button.h"

#include "control_look.h"
#include "picture_bounds.h"

#include "picture_file.h"

#include <QPixmap>
#include <QPushButton>

namespace shell {

QPushButton* make_picture_button(QWidget& parent, const QString& picture_file) {
    auto* button = new QPushButton(&parent);
    const QPixmap picture = platform::read_pixmap(picture_file, max_button_picture_size);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; margin: 0px; }"));
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setFixedSize(picture.size());
    use_hand_pointer(*button);
    return button;
}

}  // namespace shell
