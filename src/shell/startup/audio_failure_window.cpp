#include "audio_failure_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace shell {

AudioFailureWindow::AudioFailureWindow(const QString& data_folder) {
    setObjectName(QStringLiteral("root_error"));
    setWindowTitle(audio_failure_title);
    setWindowIcon(QIcon(QDir(data_folder).filePath(QStringLiteral("error.ico"))));
    setFixedSize(audio_failure_size);
    auto* canvas = new QLabel(this);
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setGeometry(QRect(QPoint(0, 0), audio_failure_size));
    canvas->setPixmap(QPixmap(QDir(data_folder).filePath(QStringLiteral("error.png"))));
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
