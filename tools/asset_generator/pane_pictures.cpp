#include "pane_pictures.h"

#include "data_folder.h"
#include "mockups.h"
#include "painting.h"
#include "palette.h"
#include "pictograms.h"
#include "window_texts.h"


#include <functional>

namespace assets {
namespace {

struct WelcomeStep {
    QString title;
    QString description;
    QColor colour;
    std::function<void(QPainter&, const QRectF&)> illustrate;
};

constexpr double illustration_width = 180;

// A grade tab and the three radio groups as the window has them, one choice ticked in each.
void illustrate_choices(QPainter& painter, const QRectF& box) {
    mockup::button(painter, QRectF(box.left() + 10, box.top() + 6, 62, 20), QStringLiteral("四年级"), palette::orange,
                   palette::ink, 11);
    struct Choice {
        const char* caption;
        double x;
        bool ticked;
    };
    const Choice groups[3][3] = {
        {{"译林版", 10, true}, {"人教版（PEP）", 78, false}, {nullptr, 0, false}},
        {{"中文", 10, false}, {"中英文", 62, true}, {"填空A", 126, false}},
        {{"1张", 10, false}, {"5张", 62, true}, {"10张", 114, false}},
    };
    for (int group = 0; group < 3; ++group)
        for (const Choice& choice : groups[group])
            if (choice.caption)
                mockup::radio_button(painter, box.topLeft() + QPointF(choice.x, 34 + group * 20),
                                     QString::fromUtf8(choice.caption), choice.ticked, 11);
}

// Unit buttons of the orange grade 4 panel, captioned as the window has them.
void illustrate_unit_button(QPainter& painter, const QRectF& box) {
    draw_card(painter, box.adjusted(8, 8, -8, -8), palette::orange, Qt::transparent, 4);
    mockup::button(painter, QRectF(box.left() + 16, box.top() + 18, 72, 26), window_text::unit_button("grade_4_up_unit_2"),
                   palette::white, palette::ink, 10);
    mockup::button(painter, QRectF(box.left() + 92, box.top() + 18, 72, 26), window_text::unit_button("grade_4_up_unit_3"),
                   palette::white, palette::ink, 10);
    mockup::button(painter, QRectF(box.left() + 16, box.top() + 52, 148, 26), window_text::unit_button("grade_4_up_unit_1_8"),
                   palette::grey, palette::white, 10);
    mockup::pointer(painter, QPointF(box.left() + 156, box.top() + 38), 34);
}

void illustrate_print(QPainter& painter, const QRectF& whole) {
    // The drawing is 136 pixels wide, in the middle of the illustration.
    const QRectF box = whole.adjusted((whole.width() - 136) / 2, 0, 0, 0);
    pictogram::folder(painter, QRectF(box.left() + 10, box.top() + 6, 40, 40), palette::orange, palette::white);
    draw_text(painter, QRectF(box.left() + 4, box.top() + 44, 54, 18), QStringLiteral("英语题"),
              {12, palette::ink, Qt::AlignCenter, false});
    pictogram::printer(painter, QRectF(box.left() + 76, box.top() + 6, 44, 44), palette::cyan, palette::white);
    mockup::button(painter, QRectF(box.left() + 20, box.top() + 66, 96, 24), QStringLiteral("开 始 打 印"), palette::green,
                   palette::white, 12);
}

void draw_welcome_header(QPainter& painter) {
    draw_card(painter, QRectF(12, 12, 576, 110), gradient({0, 12}, {0, 122}, palette::green, palette::green.darker(115)),
              Qt::transparent, 14);
    pictogram::letter_t(painter, QRectF(30, 34, 58, 58), palette::white);
    draw_text(painter, QRectF(100, 26, 476, 40), QStringLiteral("老师您好，欢迎使用 Tavrin英语出题器"),
              {24, palette::white, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(100, 70, 476, 40), QStringLiteral("只需三步，就能做好一份可打印的英语练习和答案。"),
              {15, palette::tint(palette::green, 0.8), Qt::AlignLeft | Qt::AlignVCenter, false});
}

void draw_welcome_step(QPainter& painter, const WelcomeStep& step, int number, double top) {
    const QRectF card(12, top, 576, 124);
    draw_card(painter, card, palette::tint(step.colour, 0.92), palette::tint(step.colour, 0.55), 12);
    draw_badge(painter, QPointF(50, top + 38), 20, QString::number(number), step.colour);
    const double text_width = 576 - illustration_width - 12 - 84;
    draw_text(painter, QRectF(84, top + 14, text_width, 30), step.title,
              {18, step.colour.darker(115), Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(84, top + 48, text_width, 68), step.description,
              {13.5, palette::ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
    const QRectF illustration(576 - illustration_width, top + 14, illustration_width, 96);
    draw_card(painter, illustration, palette::white, palette::tint(step.colour, 0.55), 8);
    step.illustrate(painter, illustration);
}

}  // namespace

Picture welcome_picture() {
    const std::vector<WelcomeStep> steps{
        {QStringLiteral("选择教材、年级、题型和张数"),
         QStringLiteral("选好教材版本（译林版或人教版（PEP）），点击年级标签，再选择题型（中文、英文、中英文、"
                        "填空、连词成句）和张数（1张至100张）。"),
         palette::purple, illustrate_choices},
        {QStringLiteral("点击单元按钮"),
         QStringLiteral("在下方的年级面板中点击要练习的单元按钮，程序立即按所选题型出题；勾选“答案”可同时生成答案页。"),
         palette::orange, illustrate_unit_button},
        {QStringLiteral("保存并打印"),
         QStringLiteral("练习自动保存在主文件夹的“英语题”文件夹内；点击右上角的“开 始 打 印”，即可在默认打印机上打印。"),
         palette::cyan, illustrate_print},
    };
    QImage image = new_picture(600, 580, palette::white);
    QPainter painter(&image);
    prepare_painter(painter);
    draw_welcome_header(painter);
    for (std::size_t i = 0; i < steps.size(); ++i) draw_welcome_step(painter, steps[i], int(i + 1), 138 + 140.0 * double(i));
    draw_text(painter, QRectF(12, 552, 576, 24), QStringLiteral("小提示：右键单击单元按钮，可把多个单元组合成一份“超级出题”练习。"),
              {13, palette::muted_ink, Qt::AlignCenter, false});
    return {in_data_folder(QStringLiteral("welcome.png")), image};
}

Picture preview_off_picture() {
    QImage image = new_picture(600, 400, palette::paper);
    QPainter painter(&image);
    prepare_painter(painter);
    draw_card(painter, QRectF(20, 20, 560, 360), palette::white, palette::line, 14);
    const QRectF sheet(62, 92, 124, 168);
    draw_card(painter, sheet.translated(6, 6), palette::line, Qt::transparent, 6);
    draw_card(painter, sheet, palette::white, palette::grey, 6);
    painter.setPen(QPen(palette::line, 6, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 6; ++row) painter.drawLine(QLineF(80, 122 + row * 22, row % 2 ? 150 : 168, 122 + row * 22));
    const QPointF badge(176, 252);
    painter.setPen(QPen(palette::white, 4));
    painter.setBrush(palette::grey);
    painter.drawEllipse(badge, 26, 26);
    painter.setPen(QPen(palette::white, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QLineF(badge.x() - 12, badge.y(), badge.x() + 12, badge.y()));
    draw_text(painter, QRectF(230, 70, 330, 44), QStringLiteral("打印预览已关闭"),
              {28, palette::ink, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(230, 122, 330, 50), QStringLiteral("练习已经生成并保存，\n可以直接点击“开 始 打 印”打印。"),
              {15, palette::ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
    draw_text(painter, QRectF(230, 186, 330, 50), QStringLiteral("想在这里查看练习的预览图，\n请勾选主窗口上方的："),
              {15, palette::ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
    draw_card(painter, QRectF(230, 244, 150, 40), palette::tint(palette::green, 0.9), palette::tint(palette::green, 0.5), 8);
    mockup::check_box(painter, QPointF(244, 255), QStringLiteral("打印预览"), true, 16);
    draw_text(painter, QRectF(230, 300, 330, 44), QStringLiteral("勾选后，下一次出题时这里就会显示预览图。"),
              {13, palette::muted_ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
    return {in_data_folder(QStringLiteral("print_preview.png")), image};
}

Picture no_sound_device_picture() {
    QImage image = new_picture(530, 230, palette::white);
    QPainter painter(&image);
    prepare_painter(painter);
    painter.fillRect(QRectF(0, 0, 530, 8), palette::red);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::tint(palette::red, 0.86));
    painter.drawEllipse(QPointF(95, 118), 66, 66);
    pictogram::speaker(painter, QRectF(52, 75, 86, 86), palette::red, true);
    draw_text(painter, QRectF(186, 36, 320, 40), QStringLiteral("未检测到声音设备"),
              {25, palette::red, Qt::AlignLeft | Qt::AlignVCenter, true});
    draw_text(painter, QRectF(186, 84, 320, 84),
              QStringLiteral("这台电脑上没有找到可用的声音设备，程序将以静音方式运行：出题、预览和打印都不受影响，只是听不到提示音。"),
              {14.5, palette::ink, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, false});
    draw_text(painter, QRectF(186, 176, 320, 28), QStringLiteral("关闭此窗口即可进入主界面。"),
              {14, palette::muted_ink, Qt::AlignLeft | Qt::AlignVCenter, false});
    return {in_data_folder(QStringLiteral("error.png")), image};
}

}  // namespace assets
