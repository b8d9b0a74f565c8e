#include "instructions_window.h"

#include "picture_window.h"

#include <QWidget>

namespace shell {

namespace {

const PictureFrameLook instructions_look{"root_shuoming", "使用说明书", "shuomingshu.ico", instructions_window_size,
                                         "blue", "shuomingtujie.png"};

}  // namespace

QWidget* open_instructions_window(QWidget* parent, const QString& data_folder) {
    QWidget* window = make_picture_frame(instructions_look, data_folder, parent);
    window->setFixedSize(instructions_window_size);
    window->show();
    return window;
}

}  // namespace shell
