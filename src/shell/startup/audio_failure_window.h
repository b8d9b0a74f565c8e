#pragma once
// The window shown when the sound device cannot be opened: "错误提示", 530 × 230, its message
// drawn in the picture 系统文件/error.png. Start-up waits until the user closes it.

#include <QWidget>

namespace shell {

inline const QString audio_failure_title = QStringLiteral("错误提示");
inline constexpr QSize audio_failure_size{530, 230};

class AudioFailureWindow : public QWidget {
    Q_OBJECT
public:
    // `data_folder` holds error.ico and error.png; a missing picture leaves the canvas empty.
    explicit AudioFailureWindow(const QString& data_folder);

    // Shows the window and runs its own event loop until it is closed.
    void wait_until_closed();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace shell
