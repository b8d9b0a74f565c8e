// The controls of the main window in the order they are made, each at its pixel position.

#include "main_window.h"

#include "character_size.h"
#include "control_look.h"
#include "picture_button.h"
#include "status_box.h"
#include "user_choice.h"
#include "toolbar_actions.h"

#include "font_size_list.h"

#include "edition_switch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace app {

using namespace shell;

// A picture button of the window, with the name a screen reader says and its command.
struct PictureControl {
    const char* name;
    const char* picture;
    const char* accessible_name;
    int x;
    int y;
    void (ToolbarActions::*command)();
};

namespace {

struct Placed {
    const char* name;
    const char* caption;
    int x;
    int y;
};

QFont font_of(const QStringList& families, int point_size) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(point_size);
    return font;
}

// The text boxes' font: fixed-width, so that a character of the box is one digit wide.
QFont text_box_font() { return font_of({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC")}, 9); }
QFont arial(int point_size) { return font_of({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans")}, point_size); }
QFont yahei(int point_size) { return font_of({QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC")}, point_size); }

QLabel* make_label(QWidget& parent, const QString& name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, &parent);
    place(*label, name, x, y);
    return label;
}

QPushButton* make_text_button(QWidget& parent, const QString& caption) {
    auto* button = new QPushButton(caption, &parent);
    use_hand_pointer(*button);
    return button;
}

constexpr Placed sheet_counts[] = {{"rdb1", "1张", 7, 55},    {"rdb2", "2张", 55, 55},   {"rdb3", "3张", 103, 55},
                                   {"rdb5", "5张", 151, 55},  {"rdb10", "10张", 199, 55}, {"rdb20", "20张", 252, 55},
                                   {"rdb100", "100张", 305, 55}};
constexpr int sheet_count_values[] = {1, 2, 3, 5, 10, 20, 100};

constexpr Placed modes[] = {{"rdb_chinese", "中文", 9, 156},       {"rdb_english", "英文", 60, 156},
                            {"rdb_chinese_english", "中英文", 113, 156}, {"rdb_tiankong_A", "填空A", 174, 156},
                            {"rdb_tiankong_B", "填空B", 230, 156},   {"rdb_tiankong_AB", "填空AB", 286, 156},
                            {"rdb_liancichengju", "连词成句", 350, 156}};

constexpr PictureControl b_yanshi{"b_yanshi", "yanshi.png", "观看演示视频", 0, 0, &ToolbarActions::yanshi};
constexpr PictureControl b_taobao{"b_taobao", "taobao.png", "打开网店", 130, 0, &ToolbarActions::taobao};
constexpr PictureControl b_weibo{"b_weibo", "weibo.png", "打开微博主页", 165, 0, &ToolbarActions::weibo};
constexpr PictureControl b_dayingji_set{"b_dayingji_set", "dayingji_set.png", "设置默认打印机", 200, 0,
                                        &ToolbarActions::dayingji_set};
constexpr PictureControl b_column_width_row_height_set{"b_column_width_row_height_set", "column_width_row_height_set.png",
                                                       "修改列宽和行高", 235, 0, &ToolbarActions::column_width_row_height_set};
constexpr PictureControl b_open_yingyuti_file{"b_open_yingyuti_file", "open_yingyuti_file_button.png", "打开英语题文件夹",
                                              271, 0, &ToolbarActions::open_yingyuti_file};
constexpr PictureControl b_shuxue_guanggao{"b_shuxue_guanggao", "shuxue_guanggao_button.png", "介绍Tavrin口算出题器",
                                           307, 0, &ToolbarActions::shuxue_guanggao};
constexpr PictureControl b_resource{"b_resource", "resource.png", "显示教学资源", 35, 0, &ToolbarActions::resource};
constexpr PictureControl b_daili{"b_daili", "daili_button.png", "代理加盟", 585, 130, &ToolbarActions::daili};

constexpr Placed editions[] = {{"rdb_yilin", "译林版", 9, 133}, {"rdb_renjiao", "人教版（PEP）", 74, 133}};

}  // namespace

void MainWindow::make_picture_control(const PictureControl& control) {
    QPushButton* button = make_picture_button(*this, data_file(QString::fromLatin1(control.picture)));
    button->setAccessibleName(QString::fromUtf8(control.accessible_name));
    place(*button, QString::fromLatin1(control.name), control.x, control.y);
    connect(button, &QPushButton::clicked, this, [this, command = control.command] { (toolbar_.get()->*command)(); });
}

QRadioButton* MainWindow::make_radio_button(QButtonGroup& group, const QString& name, const QString& caption, int x, int y) {
    auto* button = new QRadioButton(caption, this);
    group.addButton(button);
    use_hand_pointer(*button);
    fit_choice_button(*button);
    place(*button, name, x, y);
    return button;
}

QCheckBox* MainWindow::make_check_button(const QString& name, const QString& caption, int x, int y, int& variable,
                                         void (OptionHandlers::*handler)()) {
    auto* box = new QCheckBox(caption, this);
    box->setChecked(variable == 1);
    use_hand_pointer(*box);
    fit_choice_button(*box);
    place(*box, name, x, y);
    on_tick_change(*box, [this, &variable, handler](bool ticked) {
        variable = ticked ? 1 : 0;
        (handlers_.get()->*handler)();
    });
    return box;
}

void MainWindow::build_toolbar() {
    make_picture_control(b_yanshi);
    make_picture_control(b_taobao);
    make_picture_control(b_weibo);

    auto* font_sizes = new QComboBox(this);
    font_sizes->setEditable(true);
    font_sizes->addItems(worksheet::font_size_entries());
    size_drop_down(*font_sizes, 9);
    place(*font_sizes, QStringLiteral("zihao_xialakuang"), 495, 131);
    font_sizes->setInsertPolicy(QComboBox::NoInsert);   // a typed text is read, never added to the list
    connect(font_sizes, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { state_.options.zihao_xialakuang = text; });
    connect(font_sizes, &QComboBox::activated, this,
            [this, font_sizes] { toolbar_->zihao_xialakuang_tixing(font_sizes->currentText()); });

    make_label(*this, QStringLiteral("l_dangqian_dayingji"), QStringLiteral("当前打印机："), 0, 30);
    printers_list_ = read_printers_list(printers_);
    printer_label_ = make_label(*this, QStringLiteral("l_dangqian_default_printer"), read_printer_label(printers_), 73, 30);

    make_picture_control(b_dayingji_set);
    make_picture_control(b_column_width_row_height_set);
    make_picture_control(b_open_yingyuti_file);
    make_picture_control(b_shuxue_guanggao);
    make_picture_control(b_resource);

    QPushButton* banner = make_text_button(*this, QStringLiteral("电脑必须安装wps或office <点击下载>"));
    banner->setStyleSheet(QStringLiteral("QPushButton { background-color: red; color: white; border: none; padding: 2px 4px; }"));
    place(*banner, QStringLiteral("b_biaoqian"), 550, 0);
    connect(banner, &QPushButton::clicked, this, [this] { toolbar_->show_download(); });
}

void MainWindow::build_text_boxes() {
    auto* status = new StatusBox(this);
    status->set_font_and_size(text_box_font(), 90, 3);
    t1_ = status;
    place(*t1_, QStringLiteral("t1"), 12, 85);

    t2_ = new PreviewPane(this);
    t2_->setFont(text_box_font());
    t2_->document()->setDocumentMargin(3);
    size_text_box(*t2_, 85, 43);
    // Forty-three lines reach far below the window: the pane ends at its bottom edge and scrolls.
    place(*t2_, QStringLiteral("t2"), 663, 84);
    t2_->setFixedHeight(std::min(t2_->height(), main_window_size.height() - t2_->y()));
}

void MainWindow::build_sheet_count_buttons() {
    auto* group = new QButtonGroup(this);
    for (std::size_t index = 0; index < std::size(sheet_counts); ++index) {
        const Placed& control = sheet_counts[index];
        const int value = sheet_count_values[index];
        QRadioButton* button = make_radio_button(*group, QString::fromLatin1(control.name),
                                                 QString::fromUtf8(control.caption), control.x, control.y);
        button->setChecked(value == state_.options.var);
        on_radio_choice(*button, [this, value] {
            state_.options.var = value;
            handlers_->pages_select_voice();
        });
    }
}

void MainWindow::build_mode_buttons() {
    auto* group = new QButtonGroup(this);
    for (const Placed& control : modes) {
        const QString mode = QString::fromUtf8(control.caption);
        QRadioButton* button = make_radio_button(*group, QString::fromLatin1(control.name), mode, control.x, control.y);
        button->setChecked(mode == state_.options.var_english);
        mode_buttons_.insert(mode, button);
        on_radio_choice(*button, [this, mode] {
            state_.options.var_english = mode;
            handlers_->moshiqiehuan_suanfa();
        });
    }
}

void MainWindow::build_title_and_count() {
    QLabel* title_label = make_label(*this, QStringLiteral("l_biaoti"), QStringLiteral("标题: "), 915, 5);
    title_label->setFont(arial(12));
    paint_background(*title_label, named_colour("orange"));
    paint_text(*title_label, named_colour("black"));
    title_label->adjustSize();

    auto* title = new QLineEdit(state_.options.var_biaoti_chaojichuti, this);
    title->setFont(arial(13));
    title->setStyleSheet(QStringLiteral("QLineEdit { background-color: white; }"));
    size_entry(*title, 26);
    place(*title, QStringLiteral("biaoti_input"), 964, 6);
    connect(title, &QLineEdit::textChanged, this, [this](const QString& text) { state_.options.var_biaoti_chaojichuti = text; });

    l5_ = make_label(*this, QStringLiteral("l5"), worksheet::count_label_text(state_.queue.item_sum()), 660, 59);
    l5_->setFont(yahei(10));
    paint_text(*l5_, named_colour("gray"));
    l5_->adjustSize();

    make_label(*this, QStringLiteral("l3"), QStringLiteral("|"), 370, 55);
}

void MainWindow::build_option_check_buttons() {
    worksheet::GenerationOptions& options = state_.options;
    make_check_button(QStringLiteral("daan"), QStringLiteral("答案"), 388, 55, options.var_daan, &OptionHandlers::voice_select);
    make_check_button(QStringLiteral("excel_xianshi"), QStringLiteral("显示Excel"), 498, 55, options.var_excel_xianshi,
                      &OptionHandlers::voice_select);
    make_check_button(QStringLiteral("xianshi_biankuang"), QStringLiteral("显示边框"), 580, 55,
                      options.var_xianshi_biankuang, &OptionHandlers::voice_select);
    QCheckBox* shuffle = make_check_button(QStringLiteral("daluantimu"), QStringLiteral("打乱"), 996, 55,
                                           options.var_daluantimu, &OptionHandlers::voice_select_2);
    paint_background(*shuffle, named_colour("orange"));
    paint_text(*shuffle, named_colour("black"));
}

// An edition button sets the edition variable, then runs its switch, on every click.
void MainWindow::build_edition_buttons() {
    auto* group = new QButtonGroup(this);
    for (const Placed& control : editions) {
        const QString edition = QString::fromUtf8(control.caption);
        QRadioButton* button =
            make_radio_button(*group, QString::fromLatin1(control.name), edition, control.x, control.y);
        paint_text(*button, named_colour("gray"));
        edition_buttons_.insert(edition, button);
        void (editions::EditionSwitch::*command)() = edition == bank::edition_text(bank::Edition::yilin)
                                                         ? &editions::EditionSwitch::yilin_banben_xuanze
                                                         : &editions::EditionSwitch::renjiao_banben_xuanze;
        // Runs on every choice by the user, also of the edition already chosen, which lays its grids anew.
        on_radio_choice(*button, [this, edition, command] {
            state_.options.var_jiaocai_banben = edition;
            (edition_switch_.get()->*command)();
        });
    }
}

void MainWindow::build_setting_check_buttons() {
    worksheet::GenerationOptions& options = state_.options;
    jingyin_ = make_check_button(QStringLiteral("jingyin"), QStringLiteral("静音"), 447, 55, options.var_jingyin,
                                 &OptionHandlers::jingyin);
    print_preview_ = make_check_button(QStringLiteral("print_preview"), QStringLiteral("打印预览"), 580, 35,
                                       options.var_print_preview, &OptionHandlers::print_preview);
}

// The super worksheet's buttons and the reseller button stand here; what they do comes with
// those features.
void MainWindow::add_last_buttons() {
    QPushButton* print = make_text_button(*this, QStringLiteral("开 始 打 印"));
    paint_button(*print, named_colour("green"), named_colour("white"));
    size_button_lines(*print, 2);
    place(*print, QStringLiteral("b_daying"), 1207, 35);
    connect(print, &QPushButton::clicked, this, [this] { print_last_workbook(); });

    QPushButton* undo = make_text_button(*this, QStringLiteral("撤 销"));
    undo->setStyleSheet(QStringLiteral("QPushButton { background-color: orange; color: black; border: 1px solid gray; padding: 2px 5px; }"));
    place(*undo, QStringLiteral("b_chaojichuti_chexiao"), 1092, 54);
    connect(undo, &QPushButton::clicked, this, [this] { chaojichuti_chexiao(); });

    QPushButton* clear = make_text_button(*this, QStringLiteral("清 空"));
    clear->setStyleSheet(QStringLiteral("QPushButton { background-color: orange; color: red; border: 1px solid gray; padding: 2px 5px; }"));
    place(*clear, QStringLiteral("b_chaojichuti_qingkong"), 1052, 54);
    connect(clear, &QPushButton::clicked, this, [this] { chaojichuti_qingkong(); });

    QPushButton* super_build = make_text_button(*this, QStringLiteral("超 级 出 题"));
    paint_button(*super_build, named_colour("orange"), named_colour("black"));
    size_button_lines(*super_build, 2);
    place(*super_build, QStringLiteral("b_super_chuti"), 1132, 35);
    connect(super_build, &QPushButton::clicked, this, [this] { super_chuti_start(); });

    make_picture_control(b_daili);

}

}  // namespace app
