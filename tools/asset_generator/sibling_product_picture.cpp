#include "data_folder.h"
#include "painting.h"
#include "palette.h"
#include "pictograms.h"
#include "window_pictures.h"


namespace assets {
namespace {

constexpr int picture_width = 1280;
constexpr int picture_height = 715;

void draw_features(QPainter& painter, double top) {
    const QStringList features{
        QStringLiteral("覆盖一至六年级：加、减、乘、除与混合运算"),
        QStringLiteral("按单元出题，题目页与答案页同时生成"),
        QStringLiteral("每份练习自动保存，一键打印，每天一练"),
        QStringLiteral("界面与 Tavrin英语出题器 一致，上手即会"),
    };
    for (int i = 0; i < features.size(); ++i) {
        const double y = top + i * 58;
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::white);
        painter.drawEllipse(QPointF(86, y + 20), 16, 16);
        pictogram::tick(painter, QRectF(74, y + 8, 24, 24), palette::green);
        draw_text(painter, QRectF(116, y, 560, 40), features[i], {22, palette::white, Qt::AlignLeft | Qt::AlignVCenter, false});
    }
}

void draw_sample_sheet(QPainter& painter) {
    const QStringList problems{
        QStringLiteral("23 + 15 ="), QStringLiteral("48 − 19 ="), QStringLiteral("6 × 7 ="),   QStringLiteral("56 ÷ 8 ="),
        QStringLiteral("37 + 44 ="), QStringLiteral("90 − 36 ="), QStringLiteral("9 × 8 ="),   QStringLiteral("63 ÷ 7 ="),
        QStringLiteral("15 + 68 ="), QStringLiteral("71 − 25 ="), QStringLiteral("4 × 12 ="),  QStringLiteral("81 ÷ 9 ="),
        QStringLiteral("52 + 29 ="), QStringLiteral("100 − 47 ="), QStringLiteral("7 × 6 ="),  QStringLiteral("48 ÷ 6 ="),
        QStringLiteral("26 + 37 ="), QStringLiteral("64 − 28 ="), QStringLiteral("3 × 15 ="),  QStringLiteral("72 ÷ 8 ="),
    };
    painter.save();
    painter.translate(960, 360);
    painter.rotate(3);
    const QRectF sheet(-210, -280, 420, 560);
    draw_card(painter, sheet.translated(10, 12), QColor(0, 0, 0, 60), Qt::transparent, 8);
    draw_card(painter, sheet, palette::white, Qt::transparent, 8);
    draw_text(painter, QRectF(sheet.left(), sheet.top() + 24, sheet.width(), 40), QStringLiteral("口算练习  第1页"),
              {26, palette::ink, Qt::AlignCenter, true});
    draw_text(painter, QRectF(sheet.left(), sheet.top() + 70, sheet.width(), 28), QStringLiteral("姓名：________    用时：______"),
              {16, palette::muted_ink, Qt::AlignCenter, false});
    painter.setPen(QPen(palette::line, 1.5));
    painter.drawLine(QLineF(sheet.left() + 30, sheet.top() + 110, sheet.right() - 30, sheet.top() + 110));
    for (int i = 0; i < problems.size(); ++i) {
        const double x = sheet.left() + 40 + (i % 2) * 190;
        const double y = sheet.top() + 126 + (i / 2) * 42;
        draw_text(painter, QRectF(x, y, 180, 36), problems[i], {21, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, false});
    }
    painter.restore();
}

}  // namespace

Picture sibling_product_picture() {
    QImage image = new_picture(picture_width, picture_height, palette::blue);
    QPainter painter(&image);
    prepare_painter(painter);
    painter.fillRect(image.rect(), gradient({0, 0}, {picture_width, picture_height}, palette::blue, palette::cyan));
    draw_card(painter, QRectF(70, 60, 220, 40), QColor(255, 255, 255, 50), Qt::transparent, 20);
    draw_text(painter, QRectF(70, 60, 220, 40), QStringLiteral("Tavrin出题器系列"), {18, palette::white, Qt::AlignCenter, true});
    pictogram::calculator(painter, QRectF(66, 124, 96, 96), palette::white, palette::blue);
    draw_text(painter, QRectF(176, 120, 560, 104), QStringLiteral("Tavrin口算出题器"),
              {64, palette::white, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(70, 234, 660, 48), QStringLiteral("小学数学口算题 · 一键生成 · 一键打印"),
              {28, palette::tint(palette::cyan, 0.7), Qt::AlignLeft | Qt::AlignVCenter, false});
    draw_features(painter, 318);
    draw_card(painter, QRectF(70, 580, 640, 70), palette::white, Qt::transparent, 14);
    draw_text(painter, QRectF(90, 580, 600, 70), QStringLiteral("了解与获取：请联系您的代理，或访问本产品的网店。"),
              {22, palette::blue, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_sample_sheet(painter);
    return {in_data_folder(QStringLiteral("shuxue_guanggao.png")), image};
}

}  // namespace assets
