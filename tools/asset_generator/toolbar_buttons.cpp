#include "toolbar_buttons.h"

#include "data_folder.h"
#include "painting.h"
#include "palette.h"
#include "pictograms.h"


#include <functional>

namespace assets {
namespace {

constexpr int toolbar_height = 30;

using SymbolDrawer = std::function<void(QPainter&, const QRectF&, const QColor& ink, const QColor& hole)>;

// A coloured tile with a symbol on top and a short caption below it.
QImage symbol_tile(int width, const QColor& fill, const SymbolDrawer& draw_symbol, const QString& caption) {
    QImage picture = new_picture(width, toolbar_height);
    QPainter painter(&picture);
    prepare_painter(painter);
    const QRectF tile(1, 1, width - 2, toolbar_height - 2);
    draw_card(painter, tile, fill, Qt::transparent, 5);
    const double symbol_size = 13;
    draw_symbol(painter, QRectF((width - symbol_size) / 2, 3, symbol_size, symbol_size), palette::white, fill);
    draw_text(painter, QRectF(1, 16, width - 2, 13), caption, {10, palette::white, Qt::AlignCenter, false});
    return picture;
}

// A wider tile with a symbol on the left and a caption beside it.
QImage wide_tile(int width, const QBrush& fill, const SymbolDrawer& draw_symbol, const QColor& hole) {
    QImage picture = new_picture(width, toolbar_height);
    QPainter painter(&picture);
    prepare_painter(painter);
    draw_card(painter, QRectF(1, 1, width - 2, toolbar_height - 2), fill, Qt::transparent, 5);
    draw_symbol(painter, QRectF(6, 5, 20, 20), palette::white, hole);
    return picture;
}

QImage resources_button() {
    QImage picture = wide_tile(95, palette::purple, pictogram::open_book, palette::purple);
    QPainter painter(&picture);
    prepare_painter(painter);
    draw_text(painter, QRectF(28, 1, 64, 28), QStringLiteral("教学资源"), {14, palette::white, Qt::AlignCenter, true});
    return picture;
}

QImage sibling_product_button() {
    constexpr int width = 243;
    QImage picture = wide_tile(width, gradient({0, 0}, {width, 0}, palette::cyan, palette::blue), pictogram::calculator,
                               palette::cyan);
    QPainter painter(&picture);
    prepare_painter(painter);
    draw_text(painter, QRectF(30, 1, 112, 28), QStringLiteral("Tavrin口算出题器"),
              {13, palette::white, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(140, 1, width - 146, 28), QStringLiteral("数学口算一键出题 ›"),
              {11, palette::tint(palette::cyan, 0.75), Qt::AlignRight | Qt::AlignVCenter, false});
    return picture;
}

QImage reseller_button() {
    QImage picture = new_picture(70, 22);
    QPainter painter(&picture);
    prepare_painter(painter);
    draw_card(painter, QRectF(0, 0, 70, 22), gradient({0, 0}, {0, 22}, palette::orange, palette::red), Qt::transparent, 11);
    draw_text(painter, QRectF(2, 0, 66, 22), QStringLiteral("代理加盟"), {13, palette::white, Qt::AlignCenter, true});
    return picture;
}

void play_symbol(QPainter& painter, const QRectF& box, const QColor& ink, const QColor&) {
    pictogram::play(painter, box, ink);
}

void table_symbol(QPainter& painter, const QRectF& box, const QColor& ink, const QColor&) {
    pictogram::table(painter, box, ink);
}

}  // namespace

Pictures toolbar_button_pictures() {
    return {
        {in_data_folder(QStringLiteral("yanshi.png")), symbol_tile(35, palette::green, play_symbol, QStringLiteral("演示"))},
        {in_data_folder(QStringLiteral("resource.png")), resources_button()},
        {in_data_folder(QStringLiteral("taobao.png")), symbol_tile(35, palette::orange, pictogram::shop_bag, QStringLiteral("网店"))},
        {in_data_folder(QStringLiteral("weibo.png")), symbol_tile(35, palette::red, pictogram::chat_bubble, QStringLiteral("微博"))},
        {in_data_folder(QStringLiteral("dayingji_set.png")),
         symbol_tile(35, palette::cyan, pictogram::printer, QStringLiteral("打印机"))},
        {in_data_folder(QStringLiteral("column_width_row_height_set.png")),
         symbol_tile(36, palette::purple, table_symbol, QStringLiteral("行列"))},
        {in_data_folder(QStringLiteral("open_yingyuti_file_button.png")),
         symbol_tile(36, palette::green, pictogram::folder, QStringLiteral("英语题"))},
        {in_data_folder(QStringLiteral("shuxue_guanggao_button.png")), sibling_product_button()},
        {in_data_folder(QStringLiteral("daili_button.png")), reseller_button()},
    };
}

}  // namespace assets
