#include "picture_window.h"

#include "control_look.h"
#include "picture_bounds.h"
#include "picture_button.h"

#include "icon_file.h"
#include "picture_file.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>

namespace shell {

const PictureWindowLook sibling_product_window{
    {"shuxue_guanggao_window", "Tavrin口算出题器", "tvn_kousuanchutiqi.ico", {1280, 715}, "blue", "shuxue_guanggao.png"}, false};
const PictureWindowLook reseller_window{{"daili_window", "代理", "daili.ico", {900, 570}, "gray", "daili.png"}, true};

namespace {

struct Placed {
    const char* name;
    const char* picture;
    const char* accessible_name;
    int x;
    int y;
};

constexpr Placed voice_button{"b_yanjiang", "yanjiang_voice.png", "播放代理介绍语音", 858, 230};

}  // namespace

PictureArea::PictureArea(const QColor& background, QPixmap picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
    paint_background(*this, background);
}

void PictureArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

QWidget* make_picture_frame(const PictureFrameLook& look, const QString& data_folder, QWidget* owner) {
    const QDir folder(data_folder);
    auto* window = new QWidget(owner, Qt::Window);
    prepare_secondary_window(*window, QString::fromLatin1(look.name), QString::fromUtf8(look.title), look.size);
    window->setWindowIcon(platform::read_icon(folder.filePath(QString::fromLatin1(look.icon))));

    const QPixmap picture = platform::read_pixmap(folder.filePath(QString::fromLatin1(look.picture)), max_window_picture_size);
    auto* area = new PictureArea(named_colour(look.background), picture, window);
    area->setObjectName(QStringLiteral("picture_area"));
    area->setGeometry(QRect(QPoint(0, 0), look.size));
    return window;
}

QWidget* open_picture_window(const PictureWindowLook& look, const PictureWindowContext& context, QWidget* owner) {
    const QDir folder(context.data_folder);
    QWidget* window = make_picture_frame(look, context.data_folder, owner);
    context.sound.play("page_3.wav", platform::CueRule::obeys_mute);

    if (look.voice_button) {
        QPushButton* voice = make_picture_button(*window, folder.filePath(QString::fromLatin1(voice_button.picture)));
        voice->setAccessibleName(QString::fromUtf8(voice_button.accessible_name));
        place(*voice, QString::fromLatin1(voice_button.name), voice_button.x, voice_button.y);
        // The recorded speech plays whatever 静音 says.
        QObject::connect(voice, &QPushButton::clicked, window,
                         [sound = context.sound] { sound.play("Varnisk.wav", platform::CueRule::always); });
    }
    window->show();
    return window;
}

QWidget* shuxue_guanggao(const PictureWindowContext& context, QWidget* owner) {
    return open_picture_window(sibling_product_window, context, owner);
}

QWidget* daili(const PictureWindowContext& context, QWidget* owner) {
    return open_picture_window(reseller_window, context, owner);
}

}  // namespace shell
