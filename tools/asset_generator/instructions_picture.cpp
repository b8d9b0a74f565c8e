#include "data_folder.h"
#include "mockups.h"
#include "painting.h"
#include "palette.h"
#include "pictograms.h"
#include "window_pictures.h"
#include "window_texts.h"


#include <functional>

namespace assets {
namespace {

constexpr int picture_width = 1280;
constexpr int picture_height = 685;
constexpr double card_width = 380;
constexpr double card_height = 252;
constexpr double column_gap = 30;
constexpr double first_card_left = 40;

struct InstructionStep {
    QString title;
    QString description;
    std::function<void(QPainter&, const QRectF&)> illustrate;
};

// A grade 4 panel, orange as in the window, with unit buttons captioned as the window has them.
void illustrate_right_click(QPainter& painter, const QRectF& box) {
    const QRectF panel(box.left() + 14, box.top() + 8, 236, 84);
    draw_card(painter, panel, palette::orange, Qt::transparent, 4);
    const char* rows[] = {"grade_4_up_unit_3", "grade_4_up_unit_4", "grade_4_up_unit_5", "grade_4_up_unit_1_8"};
    for (int i = 0; i < 4; ++i) {
        const QRectF button(panel.left() + 10 + (i % 2) * 114, panel.top() + 12 + (i / 2) * 34, 106, 26);
        const bool whole_semester = i == 3;
        mockup::button(painter, button, window_text::unit_button(rows[i]), whole_semester ? palette::grey : palette::white,
                       whole_semester ? palette::white : palette::ink, 11);
    }
    mockup::pointer(painter, QPointF(panel.left() + 108, panel.top() + 32), 36);
    mockup::mouse_with_right_button(painter, QRectF(box.right() - 86, box.top() + 10, 46, 70), palette::orange);
    draw_text(painter, QRectF(box.right() - 104, box.top() + 80, 82, 20), QStringLiteral("右键"),
              {14, palette::orange.darker(120), Qt::AlignCenter, true});
}

// The count label above the preview pane, and the pane holding the listing lines as the window
// writes them.
void illustrate_queue(QPainter& painter, const QRectF& box) {
    const char* rows[] = {"grade_4_up_unit_3", "grade_4_up_unit_4", "grade_5_down_unit_1"};
    int total = 0;
    for (const char* row : rows) total += window_text::item_count(row);
    draw_text(painter, QRectF(box.left() + 14, box.top() + 2, 160, 20), QStringLiteral("题数：") + QString::number(total),
              {13, palette::grey, Qt::AlignLeft | Qt::AlignVCenter, false});
    const QRectF pane(box.left() + 12, box.top() + 24, box.width() - 24, 72);
    draw_card(painter, pane, palette::white, palette::grey, 3);
    for (int i = 0; i < 3; ++i) {
        draw_text(painter, QRectF(pane.left() + 8, pane.top() + 4 + i * 21, pane.width() - 12, 21),
                  window_text::listing_line(rows[i]), {11.5, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, false});
    }
}

void illustrate_undo_and_clear(QPainter& painter, const QRectF& box) {
    const QRectF clear(box.left() + 60, box.top() + 28, 84, 36);
    const QRectF undo(box.left() + 170, box.top() + 28, 84, 36);
    mockup::button(painter, clear, QStringLiteral("清 空"), palette::orange, palette::red, 16);
    mockup::button(painter, undo, QStringLiteral("撤 销"), palette::orange, palette::ink, 16);
    draw_text(painter, QRectF(clear.left() - 20, clear.bottom() + 4, clear.width() + 40, 22), QStringLiteral("清除全部"),
              {13, palette::muted_ink, Qt::AlignCenter, false});
    draw_text(painter, QRectF(undo.left() - 20, undo.bottom() + 4, undo.width() + 40, 22), QStringLiteral("去掉最后一个"),
              {13, palette::muted_ink, Qt::AlignCenter, false});
}

void illustrate_title(QPainter& painter, const QRectF& box) {
    const QRectF label(box.left() + 20, box.top() + 32, 56, 30);
    draw_card(painter, label, palette::orange, Qt::transparent, 3);
    draw_text(painter, label, QStringLiteral("标题: "), {15, palette::ink, Qt::AlignCenter, false});
    mockup::entry(painter, QRectF(label.right() + 8, label.top(), 230, 30), QStringLiteral("四年级期中复习"), 15);
}

void illustrate_shuffle(QPainter& painter, const QRectF& box) {
    const QRectF label(box.left() + 20, box.top() + 30, 96, 34);
    draw_card(painter, label, palette::orange, Qt::transparent, 3);
    mockup::check_box(painter, label.topLeft() + QPointF(10, 8), QStringLiteral("打乱"), true, 16);
    const QStringList before{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QStringList after{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")};
    for (int i = 0; i < 3; ++i) {
        draw_badge(painter, QPointF(box.left() + 148 + i * 26, box.top() + 30), 11, before[i], palette::purple);
        draw_badge(painter, QPointF(box.left() + 148 + i * 26, box.top() + 68), 11, after[i], palette::cyan);
    }
    draw_arrow(painter, QPointF(box.left() + 236, box.top() + 34), QPointF(box.left() + 236, box.top() + 64),
               palette::grey, 2.5);
}

void illustrate_build(QPainter& painter, const QRectF& box) {
    const QRectF button(box.left() + 40, box.top() + 14, 140, 64);
    mockup::button(painter, button, QStringLiteral("超 级 出 题"), palette::orange, palette::ink, 18);
    mockup::pointer(painter, QPointF(button.right() - 18, button.bottom() - 14), 38);
    pictogram::folder(painter, QRectF(box.right() - 96, box.top() + 14, 52, 52), palette::green, palette::white);
    draw_text(painter, QRectF(box.right() - 112, box.top() + 66, 84, 22), QStringLiteral("英语题"),
              {14, palette::ink, Qt::AlignCenter, false});
}

void draw_header(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, picture_width, 88),
                     gradient({0, 0}, {picture_width, 0}, palette::orange, palette::orange.darker(112)));
    pictogram::open_book(painter, QRectF(40, 18, 52, 52), palette::white, palette::orange);
    draw_text(painter, QRectF(110, 14, 560, 60), QStringLiteral("超级出题 · 使用说明"),
              {34, palette::white, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(640, 14, 600, 60), QStringLiteral("把多个单元的题目合成一份练习"),
              {20, palette::white, Qt::AlignRight | Qt::AlignVCenter, false});
}

void draw_step(QPainter& painter, const InstructionStep& step, int number, QPointF top_left) {
    const QRectF card(top_left, QSizeF(card_width, card_height));
    draw_card(painter, card, palette::white, palette::line, 12);
    draw_badge(painter, top_left + QPointF(34, 32), 18, QString::number(number), palette::orange);
    draw_text(painter, QRectF(top_left.x() + 62, top_left.y() + 14, card_width - 76, 36), step.title,
              {20, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, true});
    const QRectF illustration(top_left.x() + 14, top_left.y() + 60, card_width - 28, 100);
    draw_card(painter, illustration, palette::paper, Qt::transparent, 8);
    step.illustrate(painter, illustration);
    draw_text(painter, QRectF(top_left.x() + 18, top_left.y() + 170, card_width - 36, 76), step.description,
              {15, palette::ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
}

std::vector<InstructionStep> instruction_steps() {
    return {
        {QStringLiteral("右键单击单元按钮"),
         QStringLiteral("在年级面板中用鼠标右键单击单元按钮，这个单元就加入出题队列；可以连续加入多个单元，也可以跨年级加入。"),
         illustrate_right_click},
        {QStringLiteral("队列显示在预览框中"),
         QStringLiteral("加入的单元逐行列在右侧的预览框中，每个单元一行；“题数：”标签显示队列中题目的总数。"),
         illustrate_queue},
        {QStringLiteral("撤 销 与 清 空"),
         QStringLiteral("按“撤 销”去掉最后加入的一个单元；按“清 空”清除整个队列，重新开始。"),
         illustrate_undo_and_clear},
        {QStringLiteral("填写标题"),
         QStringLiteral("在右上角的“标题: ”框中填写练习的标题（默认为“超级出题”），它会写在练习上，也是文件的名字。"),
         illustrate_title},
        {QStringLiteral("打乱题目（可选）"),
         QStringLiteral("勾选“打乱”，所有单元的题目会混在一起随机排列；不勾选则按加入的顺序排列。"),
         illustrate_shuffle},
        {QStringLiteral("按“超 级 出 题”"),
         QStringLiteral("按所选张数生成一份练习，保存在主文件夹的“英语题”文件夹内，之后可用“开 始 打 印”打印。"),
         illustrate_build},
    };
}

}  // namespace

Picture super_worksheet_instructions_picture() {
    QImage image = new_picture(picture_width, picture_height, palette::paper);
    QPainter painter(&image);
    prepare_painter(painter);
    draw_header(painter);
    const std::vector<InstructionStep> steps = instruction_steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double left = first_card_left + double(i % 3) * (card_width + column_gap);
        const double top = 108 + double(i / 3) * (card_height + 20);
        draw_step(painter, steps[i], int(i + 1), QPointF(left, top));
        if (i % 3 != 2) {
            const double middle = top + card_height / 2;
            draw_arrow(painter, QPointF(left + card_width + 5, middle), QPointF(left + card_width + column_gap - 5, middle),
                       palette::orange, 3);
        }
    }
    draw_text(painter, QRectF(40, 640, 1200, 36),
              QStringLiteral("注意：队列中有单元时不能切换题型；队列为空时按“超 级 出 题”，会打开这份说明。"),
              {16, palette::muted_ink, Qt::AlignCenter, false});
    return {in_data_folder(QStringLiteral("shuomingtujie.png")), image};
}

}  // namespace assets
