#include "icons.h"

#include "data_folder.h"
#include "ico_file.h"
#include "painting.h"
#include "palette.h"
#include "pictograms.h"

#include <functional>

namespace assets {
namespace {

using IconDrawer = std::function<void(QPainter&, double size)>;

const QList<int> icon_sizes{16, 32, 48};

void rounded_tile(QPainter& painter, double size, const QColor& fill) {
    draw_card(painter, QRectF(0, 0, size, size), fill, Qt::transparent, size * 0.2);
}

// The symbol's box inside a tile, with a margin that shrinks on the smallest size.
QRectF symbol_box(double size, double margin_share) {
    const double margin = size <= 16 ? size * margin_share * 0.6 : size * margin_share;
    return QRectF(margin, margin, size - 2 * margin, size - 2 * margin);
}

void main_window_icon(QPainter& painter, double size) {
    rounded_tile(painter, size, palette::green);
    if (size < 32) {
        pictogram::letter_t(painter, symbol_box(size, 0.12), palette::white);
        return;
    }
    // Leave the lower right corner to the badge.
    pictogram::letter_t(painter, symbol_box(size, 0.12).translated(-size * 0.07, -size * 0.03), palette::white);
    const double radius = size * 0.17;
    const QPointF centre(size * 0.78, size * 0.78);
    painter.setPen(QPen(palette::green, size * 0.04));
    painter.setBrush(palette::orange);
    painter.drawEllipse(centre, radius, radius);
    draw_text(painter, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
              QStringLiteral("A"), {radius * 1.4, palette::white, Qt::AlignCenter, true});
}

void error_icon(QPainter& painter, double size) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::red);
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    pictogram::exclamation(painter, symbol_box(size, 0.18), palette::white);
}

void instructions_icon(QPainter& painter, double size) {
    rounded_tile(painter, size, palette::orange);
    pictogram::open_book(painter, symbol_box(size, 0.14), palette::white, palette::orange);
}

void reseller_icon(QPainter& painter, double size) {
    rounded_tile(painter, size, palette::purple);
    pictogram::two_people(painter, symbol_box(size, 0.14), palette::white);
}

void arithmetic_product_icon(QPainter& painter, double size) {
    rounded_tile(painter, size, palette::cyan);
    pictogram::arithmetic_signs(painter, symbol_box(size, 0.14), palette::white);
}

QList<QImage> icon_images(const IconDrawer& draw) {
    QList<QImage> images;
    for (int size : icon_sizes) {
        QImage image = new_picture(size, size);
        QPainter painter(&image);
        prepare_painter(painter);
        draw(painter, size);
        painter.end();
        images.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

}  // namespace

std::vector<IconFile> window_icons(QString* error) {
    const std::vector<std::pair<QString, IconDrawer>> drawings{
        {QStringLiteral("Tavrin图标.ico"), main_window_icon},
        {in_data_folder(QStringLiteral("error.ico")), error_icon},
        {in_data_folder(QStringLiteral("shuomingshu.ico")), instructions_icon},
        {in_data_folder(QStringLiteral("daili.ico")), reseller_icon},
        {in_data_folder(QStringLiteral("tvn_kousuanchutiqi.ico")), arithmetic_product_icon},
    };
    std::vector<IconFile> files;
    for (const auto& [path, draw] : drawings) {
        QByteArray bytes = ico_from_images(icon_images(draw), error);
        if (bytes.isEmpty()) return {};
        files.push_back({path, bytes});
    }
    return files;
}

}  // namespace assets
