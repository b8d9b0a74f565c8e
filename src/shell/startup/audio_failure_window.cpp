#include "audio_failure_window.h"

#include "icon_file.h"
#include "picture_bounds.h"
#include "picture_file.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>

namespace shell {

AudioFailureWindow::AudioFailureWindow(const QString& data_folder) {
    setObjectName(QStringLiteral("root_error"));
    setWindowTitle(audio_failure_title);
    setWindowIcon(platform::read_icon(QDir(data_folder).filePath(QStringLiteral("error.ico"))));
    setFixedSize(audio_failure_size);
    auto* canvas = new QLabel(this);
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setGeometry(QRect(QPoint(0, 0), audio_failure_size));
    canvas->setPixmap(platform::read_pixmap(QDir(data_folder).filePath(QStringLiteral("error.png")), max_window_picture_size));
}

void AudioFailureWindow::wait_until_closed() {
    QEventLoop loop;
    connect(this, &AudioFailureWindow::closed, &loop, &QEventLoop::quit);
    show();
    loop.exec();
}

void AudioFailureWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

}  // namespace shell
