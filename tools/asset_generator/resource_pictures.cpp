#include "resource_pictures.h"

#include "data_folder.h"
#include "painting.h"
#include "palette.h"
#include "pictograms.h"


namespace assets {
namespace {

struct Bundle {
    QString subject;
    QColor colour;
    QString title;
};

const std::vector<Bundle>& bundles() {
    static const std::vector<Bundle> list{
        {QStringLiteral("数学"), palette::cyan, QStringLiteral("小学数学口算练习合集")},
        {QStringLiteral("数学"), palette::cyan, QStringLiteral("小学数学单元测试卷合集")},
        {QStringLiteral("数学"), palette::cyan, QStringLiteral("小学数学应用题专项练习")},
        {QStringLiteral("语文"), palette::red, QStringLiteral("小学语文生字词练习合集")},
        {QStringLiteral("语文"), palette::red, QStringLiteral("小学语文阅读理解训练")},
        {QStringLiteral("语文"), palette::red, QStringLiteral("小学语文教案与课件合集")},
        {QStringLiteral("英语"), palette::green, QStringLiteral("小学英语单词默写表合集")},
        {QStringLiteral("英语"), palette::green, QStringLiteral("小学英语单元测试卷合集")},
        {QStringLiteral("英语"), palette::green, QStringLiteral("小学英语课件与教案合集")},
        {QStringLiteral("英语"), palette::green, QStringLiteral("小学英语优质录播课合集")},
    };
    return list;
}

QImage heading() {
    QImage image = new_picture(600, 60);
    QPainter painter(&image);
    prepare_painter(painter);
    draw_card(painter, QRectF(0, 0, 600, 60), gradient({0, 0}, {600, 0}, palette::purple, palette::blue), Qt::transparent, 10);
    pictogram::open_book(painter, QRectF(14, 10, 40, 40), palette::white, palette::purple);
    draw_text(painter, QRectF(66, 4, 200, 52), QStringLiteral("教学资源下载"), {24, palette::white, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(250, 4, 336, 52), QStringLiteral("小学数学 · 语文 · 英语资料合集\n网盘链接和提取码见每一项的后面"),
              {13, palette::tint(palette::purple, 0.8), Qt::AlignRight | Qt::AlignVCenter, false});
    return image;
}

QImage title_picture(const Bundle& bundle) {
    QImage image = new_picture(300, 40, palette::white);
    QPainter painter(&image);
    prepare_painter(painter);
    draw_card(painter, QRectF(0, 0, 300, 40), palette::tint(bundle.colour, 0.9), palette::tint(bundle.colour, 0.5), 6);
    draw_card(painter, QRectF(6, 6, 52, 28), bundle.colour, Qt::transparent, 5);
    draw_text(painter, QRectF(6, 6, 52, 28), bundle.subject, {15, palette::white, Qt::AlignCenter, true});
    draw_text(painter, QRectF(68, 0, 226, 40), bundle.title,
              {16, bundle.colour.darker(140), Qt::AlignLeft | Qt::AlignVCenter, true});
    return image;
}

}  // namespace

Pictures resource_pictures() {
    Pictures pictures{{in_data_folder(QStringLiteral("resource_img.png")), heading()}};
    for (std::size_t i = 0; i < bundles().size(); ++i) {
        pictures.push_back({in_data_folder(QStringLiteral("resource/resource_%1.png").arg(i + 1)), title_picture(bundles()[i])});
    }
    return pictures;
}

}  // namespace assets
