#include "data_folder.h"
#include "painting.h"
#include "palette.h"
#include "pictograms.h"
#include "window_pictures.h"


namespace assets {
namespace {

constexpr int picture_width = 900;
constexpr int picture_height = 570;
// Where the reseller window places its voice button, and the button's size.
constexpr QPointF voice_button_place(858, 230);
constexpr int voice_button_size = 36;

struct Benefit {
    QString title;
    QString description;
    QColor colour;
};

void draw_header(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, picture_width, 112),
                     gradient({0, 0}, {picture_width, 0}, palette::purple, palette::purple.darker(120)));
    pictogram::two_people(painter, QRectF(40, 26, 60, 60), palette::white);
    draw_text(painter, QRectF(120, 16, 400, 50), QStringLiteral("代理合作"), {38, palette::white, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(120, 66, 740, 34), QStringLiteral("诚邀各地老师与教育机构，成为 Tavrin出题器系列 的代理"),
              {18, palette::tint(palette::purple, 0.8), Qt::AlignLeft | Qt::AlignVCenter, false});
}

void draw_benefits(QPainter& painter) {
    const std::vector<Benefit> benefits{
        {QStringLiteral("专属代理价"), QStringLiteral("以代理价获得 Tavrin英语出题器 和口算出题器，自主定价。"), palette::green},
        {QStringLiteral("一对一技术支持"), QStringLiteral("安装、使用与更新中的问题都有专人解答，题库持续更新。"), palette::orange},
        {QStringLiteral("推广资料齐全"), QStringLiteral("提供演示视频、宣传图片和使用说明，拿到即可开始推广。"), palette::cyan},
    };
    for (std::size_t i = 0; i < benefits.size(); ++i) {
        const double top = 136 + 106.0 * double(i);
        draw_card(painter, QRectF(30, top, 560, 92), palette::white, palette::line, 12);
        draw_badge(painter, QPointF(70, top + 46), 22, QString::number(i + 1), benefits[i].colour);
        draw_text(painter, QRectF(108, top + 10, 460, 30), benefits[i].title,
                  {19, benefits[i].colour.darker(115), Qt::AlignLeft | Qt::AlignVCenter, true});
        draw_text(painter, QRectF(108, top + 42, 464, 46), benefits[i].description,
                  {15, palette::ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
    }
}

void draw_voice_panel(QPainter& painter) {
    const QRectF panel(612, 136, picture_width - 612 - 4, 304);
    draw_card(painter, panel, palette::white, palette::line, 12);
    draw_text(painter, QRectF(632, 150, 220, 34), QStringLiteral("语音介绍"), {20, palette::purple, Qt::AlignLeft | Qt::AlignVCenter, true});
    const double middle = voice_button_place.y() + voice_button_size / 2.0;
    draw_text(painter, QRectF(632, middle - 34, 180, 68), QStringLiteral("点击右边的喇叭\n收听代理计划介绍"),
              {16, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, false});
    draw_arrow(painter, QPointF(804, middle), QPointF(voice_button_place.x() - 6, middle), palette::orange, 3);
    draw_text(painter, QRectF(632, 300, 240, 60), QStringLiteral("勾选“静音”时也能播放。"),
              {14, palette::muted_ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
    pictogram::speaker(painter, QRectF(700, 340, 80, 80), palette::tint(palette::purple, 0.85), false);
}

}  // namespace

Picture reseller_picture() {
    QImage image = new_picture(picture_width, picture_height, palette::paper);
    QPainter painter(&image);
    prepare_painter(painter);
    draw_header(painter);
    draw_benefits(painter);
    draw_voice_panel(painter);
    draw_card(painter, QRectF(30, 466, picture_width - 60, 74), palette::tint(palette::purple, 0.9),
              palette::tint(palette::purple, 0.6), 12);
    draw_text(painter, QRectF(50, 466, picture_width - 100, 74),
              QStringLiteral("联系方式：在本产品的网店或微博主页留言“代理”，我们会尽快与您联系。"),
              {17, palette::purple.darker(130), Qt::AlignLeft | Qt::AlignVCenter, false});
    return {in_data_folder(QStringLiteral("daili.png")), image};
}

Picture voice_button_picture() {
    QImage image = new_picture(voice_button_size, voice_button_size);
    QPainter painter(&image);
    prepare_painter(painter);
    painter.setPen(QPen(palette::white, 2));
    painter.setBrush(palette::orange);
    painter.drawEllipse(QRectF(1, 1, voice_button_size - 2, voice_button_size - 2));
    pictogram::speaker(painter, QRectF(8, 8, 20, 20), palette::white, false);
    return {in_data_folder(QStringLiteral("yanjiang_voice.png")), image};
}

}  // namespace assets
