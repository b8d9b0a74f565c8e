#include "instructions_window.h"

#include "control_look.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace shell {

namespace {

struct Canvas {
    const char* name;
    const char* background;
    const char* picture;
    int x;
    int y;
};

constexpr Canvas canvas_of_window{"canvas", "blue", "shuomingtujie.png", 0, 0};

}  // namespace

QWidget* open_instructions_window(QWidget* parent, const QString& data_folder) {
    auto* window = new QWidget(parent, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("root_shuoming"));
    window->setWindowTitle(instructions_window_title);
    window->setWindowIcon(QIcon(data_folder + QStringLiteral("/shuomingshu.ico")));
    window->setFixedSize(instructions_window_size);

    auto* canvas = new QLabel(window);
    canvas->setObjectName(QString::fromLatin1(canvas_of_window.name));
    paint_background(*canvas, QColor(QString::fromLatin1(canvas_of_window.background)));
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setPixmap(QPixmap(data_folder + QLatin1Char('/') + QString::fromLatin1(canvas_of_window.picture)));
    canvas->setGeometry(QRect(QPoint(canvas_of_window.x, canvas_of_window.y), instructions_window_size));
    window->show();
    return window;
}

}  // namespace shell
