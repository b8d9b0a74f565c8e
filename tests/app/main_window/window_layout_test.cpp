// The main window's controls: where they stand, what they show, how they look.

#include "started_window_test.h"

#include "preview_pane.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include <utility>
#include <vector>

namespace {

class WindowLayoutTest : public StartedWindowTest {
protected:
    QWidget& widget(const char* name) { return control<QWidget>(window(), QString::fromLatin1(name)); }
};

TEST_F(WindowLayoutTest, WindowHasItsTitleSizeAndIcon) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tavrin英语出题器"));
    EXPECT_EQ(window().size(), QSize(1280, 655));
    EXPECT_FALSE(window().windowIcon().isNull());
}

struct Position {
    const char* name;
    int x;
    int y;
};

// Every control placed in the window itself, at its top-left corner.
const Position positions[] = {
    {"b_yanshi", 0, 0},           {"b_taobao", 130, 0},          {"b_weibo", 165, 0},
    {"zihao_xialakuang", 495, 131}, {"l_dangqian_dayingji", 0, 30}, {"l_dangqian_default_printer", 73, 30},
    {"b_dayingji_set", 200, 0},   {"b_column_width_row_height_set", 235, 0}, {"b_open_yingyuti_file", 271, 0},
    {"b_shuxue_guanggao", 307, 0}, {"b_resource", 35, 0},         {"b_biaoqian", 550, 0},
    {"t1", 12, 85},               {"t2", 663, 84},
    {"rdb1", 7, 55},              {"rdb2", 55, 55},              {"rdb3", 103, 55},
    {"rdb5", 151, 55},            {"rdb10", 199, 55},            {"rdb20", 252, 55},
    {"rdb100", 305, 55},          {"rdb_chinese", 9, 156},       {"rdb_english", 60, 156},
    {"rdb_chinese_english", 113, 156}, {"rdb_tiankong_A", 174, 156}, {"rdb_tiankong_B", 230, 156},
    {"rdb_tiankong_AB", 286, 156}, {"rdb_liancichengju", 350, 156}, {"l_biaoti", 915, 5},
    {"biaoti_input", 964, 6},     {"l5", 660, 59},               {"l3", 370, 55},
    {"daan", 388, 55},            {"excel_xianshi", 498, 55},    {"xianshi_biankuang", 580, 55},
    {"daluantimu", 996, 55},      {"fm_classes", 10, 185},       {"fm_class_1", 10, 225},
    {"rdb_yilin", 9, 133},        {"rdb_renjiao", 74, 133},      {"jingyin", 447, 55},
    {"print_preview", 580, 35},   {"b_daying", 1207, 35},        {"b_chaojichuti_chexiao", 1092, 54},
    {"b_chaojichuti_qingkong", 1052, 54}, {"b_super_chuti", 1132, 35}, {"b_daili", 585, 130},
};

TEST_F(WindowLayoutTest, EveryControlStandsAtItsPositionInTheWindow) {
    for (const Position& expected : positions) {
        SCOPED_TRACE(expected.name);
        QWidget& placed = widget(expected.name);
        EXPECT_EQ(placed.parentWidget(), &window());
        EXPECT_EQ(placed.pos(), QPoint(expected.x, expected.y));
        EXPECT_FALSE(placed.isHidden());
        EXPECT_GT(placed.width(), 0);
        EXPECT_GT(placed.height(), 0);
    }
}

TEST_F(WindowLayoutTest, ControlsAreMadeInTheirOrder) {
    QStringList made;
    for (QObject* child : window().children())
        if (child->isWidgetType() && !child->objectName().isEmpty()) made << child->objectName();
    QStringList expected;
    for (const Position& position : positions) expected << QString::fromLatin1(position.name);
    // The hidden panels are made right after the first one.
    for (int grade = 2; grade <= 6; ++grade)
        expected.insert(expected.indexOf(QStringLiteral("fm_class_1")) + grade - 1, QStringLiteral("fm_class_%1").arg(grade));
    EXPECT_EQ(made, expected);
}

struct Caption {
    const char* name;
    const char* text;
};

const Caption captions[] = {
    {"l_dangqian_dayingji", "当前打印机："}, {"b_biaoqian", "电脑必须安装wps或office <点击下载>"},
    {"rdb1", "1张"}, {"rdb2", "2张"}, {"rdb3", "3张"}, {"rdb5", "5张"}, {"rdb10", "10张"}, {"rdb20", "20张"},
    {"rdb100", "100张"}, {"rdb_chinese", "中文"}, {"rdb_english", "英文"}, {"rdb_chinese_english", "中英文"},
    {"rdb_tiankong_A", "填空A"}, {"rdb_tiankong_B", "填空B"}, {"rdb_tiankong_AB", "填空AB"},
    {"rdb_liancichengju", "连词成句"}, {"l_biaoti", "标题: "}, {"l5", "题数：0"}, {"l3", "|"},
    {"daan", "答案"}, {"excel_xianshi", "显示Excel"}, {"xianshi_biankuang", "显示边框"}, {"daluantimu", "打乱"},
    {"rdb_yilin", "译林版"}, {"rdb_renjiao", "人教版（PEP）"}, {"jingyin", "静音"}, {"print_preview", "打印预览"},
    {"b_daying", "开 始 打 印"}, {"b_chaojichuti_chexiao", "撤 销"}, {"b_chaojichuti_qingkong", "清 空"},
    {"b_super_chuti", "超 级 出 题"},
};

QString caption_of(QWidget& widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    return QStringLiteral("<no caption>");
}

TEST_F(WindowLayoutTest, CaptionsAreExact) {
    for (const Caption& expected : captions) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(caption_of(widget(expected.name)), QString::fromUtf8(expected.text));
    }
}

const char* const picture_buttons[][2] = {
    {"b_yanshi", "yanshi.png"}, {"b_taobao", "taobao.png"}, {"b_weibo", "weibo.png"},
    {"b_dayingji_set", "dayingji_set.png"}, {"b_column_width_row_height_set", "column_width_row_height_set.png"},
    {"b_open_yingyuti_file", "open_yingyuti_file_button.png"}, {"b_shuxue_guanggao", "shuxue_guanggao_button.png"},
    {"b_resource", "resource.png"}, {"b_daili", "daili_button.png"},
};

TEST_F(WindowLayoutTest, PictureButtonsShowOnlyTheirPictureAtItsSize) {
    for (const auto& [name, file] : picture_buttons) {
        SCOPED_TRACE(name);
        auto& button = control<QPushButton>(window(), QString::fromLatin1(name));
        const QSize picture = QImage(test.folders().data_file(QString::fromLatin1(file))).size();
        ASSERT_FALSE(picture.isEmpty());
        EXPECT_EQ(button.size(), picture);
        EXPECT_EQ(button.iconSize(), picture);
        EXPECT_TRUE(button.text().isEmpty());
    }
}

TEST_F(WindowLayoutTest, ButtonsShowTheHandPointerAndTheOtherControlsTheirOwn) {
    int buttons = 0;
    for (QWidget* child : window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty()) continue;
        SCOPED_TRACE(child->objectName().toStdString());
        if (qobject_cast<QAbstractButton*>(child)) {
            EXPECT_EQ(child->cursor().shape(), Qt::PointingHandCursor);
            ++buttons;
        } else {
            EXPECT_NE(child->cursor().shape(), Qt::PointingHandCursor);
        }
    }
    // Picture and text buttons, radio and check buttons of the window itself.
    EXPECT_EQ(buttons, 9 + 5 + 7 + 7 + 2 + 6);
}

// Rows of a grab that hold dark (text) pixels, as bands of consecutive rows: first and last row.
std::vector<std::pair<int, int>> dark_row_bands(const QImage& picture) {
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < picture.height(); ++y) {
        bool dark = false;
        for (int x = 0; x < picture.width() && !dark; ++x) dark = qGray(picture.pixel(x, y)) < 110;
        if (!dark) continue;
        if (!bands.empty() && bands.back().second == y - 1) bands.back().second = y;
        else bands.emplace_back(y, y);
    }
    return bands;
}

const QString three_chinese_lines =
    QStringLiteral("版本：v1.0.1（更新日志）\n已生成文件 /home/老师/英语题/译林版_四年级（上册）_Unit 3\n文件打印中...（每一张题目都不一样）");

TEST_F(WindowLayoutTest, StatusBoxShowsThreeWholeLinesOfChineseNinetyCharactersWide) {
    auto& t1 = control<QTextEdit>(window(), QStringLiteral("t1"));
    const QFontMetrics metrics(t1.font());
    const int text_width = t1.viewport()->width() - 2 * static_cast<int>(t1.document()->documentMargin());
    EXPECT_EQ(text_width, 90 * metrics.horizontalAdvance(QLatin1Char('0')));

    // Three lines of Chinese fit without scrolling; a fourth does not.
    t1.setPlainText(three_chinese_lines);
    EXPECT_LE(t1.document()->size().height(), t1.viewport()->height());
    EXPECT_EQ(t1.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(t1.verticalScrollBar()->isVisible());

    // What is drawn: three separate lines of text, inside the box's frame.
    const QImage drawn = t1.grab().toImage();
    const QImage inside = drawn.copy(drawn.rect().adjusted(2, 1, -2, -1));
    const auto bands = dark_row_bands(inside);
    ASSERT_EQ(bands.size(), 3u) << "rows with text: " << bands.size();
    EXPECT_GT(bands.front().first, 0);
    EXPECT_LT(bands.back().second, inside.height() - 1);
    for (const auto& [first, last] : bands) EXPECT_GE(last - first + 1, metrics.tightBoundingRect(QStringLiteral("中")).height() - 2);

    t1.setPlainText(three_chinese_lines + QStringLiteral("\n第四行"));
    EXPECT_GT(t1.verticalScrollBar()->maximum(), 0);
}

TEST_F(WindowLayoutTest, PreviewPaneIsEightyFiveCharactersWideBesideItsScrollBarAndEndsAtTheWindowsEdge) {
    auto& t2 = control<QTextEdit>(window(), QStringLiteral("t2"));
    const QFontMetrics metrics(t2.font());
    const int margins = 2 * static_cast<int>(t2.document()->documentMargin());
    EXPECT_EQ(t2.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(t2.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(t2.viewport()->width() - margins, 85 * metrics.horizontalAdvance(QLatin1Char('0')));
    // Forty-three lines would reach below the window; the pane stops at its bottom edge.
    EXPECT_EQ(t2.geometry().bottom(), window().height() - 1);
    EXPECT_EQ(t2.geometry().right(), window().width() - 1);
    // Both text boxes count characters in a fixed-width font.
    EXPECT_TRUE(QFontInfo(t2.font()).fixedPitch());
}

TEST_F(WindowLayoutTest, TheWelcomePicturesLastLineCanBeScrolledIntoView) {
    auto& t2 = control<shell::PreviewPane>(window(), QStringLiteral("t2"));
    const QImage welcome(test.folders().data_file(QStringLiteral("welcome.png")));
    ASSERT_FALSE(welcome.isNull());
    t2.show_picture(welcome);
    QScrollBar& bar = *t2.verticalScrollBar();
    bar.setValue(bar.maximum());
    const QImage drawn = t2.viewport()->grab().toImage();
    // Scrolled to the end, the picture's last row stands inside the pane.
    const int margin = static_cast<int>(t2.document()->documentMargin());
    const int last_row = margin + welcome.height() - 1 - bar.value();
    ASSERT_GE(last_row, 0);
    ASSERT_LT(last_row, drawn.height());
    EXPECT_EQ(drawn.pixelColor(margin + welcome.width() / 2, last_row), welcome.pixelColor(welcome.width() / 2, welcome.height() - 1));
}

TEST_F(WindowLayoutTest, ListAndEntryAreAsWideAsTheirCharacters) {
    auto& entry = control<QLineEdit>(window(), QStringLiteral("biaoti_input"));
    const int digit = QFontMetrics(entry.font()).horizontalAdvance(QLatin1Char('0'));
    EXPECT_GE(entry.width(), 26 * digit);
    EXPECT_LT(entry.width(), 28 * digit);
    auto& list = control<QComboBox>(window(), QStringLiteral("zihao_xialakuang"));
    EXPECT_TRUE(list.isEditable());
    const int list_digit = QFontMetrics(list.font()).horizontalAdvance(QLatin1Char('0'));
    EXPECT_GE(list.lineEdit()->width(), 9 * list_digit);
    EXPECT_LT(list.lineEdit()->width(), 11 * list_digit);
}

struct Colours {
    const char* name;
    QPalette::ColorRole face_role;
    const char* face;
    QPalette::ColorRole text_role;
    const char* text;
};

const Colours colours[] = {
    {"b_daying", QPalette::Button, "green", QPalette::ButtonText, "white"},
    {"b_super_chuti", QPalette::Button, "orange", QPalette::ButtonText, "black"},
    {"daluantimu", QPalette::Window, "orange", QPalette::WindowText, "black"},
    {"l_biaoti", QPalette::Window, "orange", QPalette::WindowText, "black"},
    {"fm_class_1", QPalette::Window, "white", QPalette::WindowText, nullptr},
};

TEST_F(WindowLayoutTest, ColouredControlsCarryTheirNamedColours) {
    for (const Colours& expected : colours) {
        SCOPED_TRACE(expected.name);
        QWidget& coloured = widget(expected.name);
        EXPECT_EQ(coloured.palette().color(expected.face_role), QColor(QString::fromLatin1(expected.face)));
        if (expected.text) {
            EXPECT_EQ(coloured.palette().color(expected.text_role), QColor(QString::fromLatin1(expected.text)));
        }
    }
    EXPECT_EQ(widget("l5").palette().color(QPalette::WindowText), QColor(QStringLiteral("gray")));
    EXPECT_EQ(widget("rdb_yilin").palette().color(QPalette::WindowText), QColor(QStringLiteral("gray")));
    EXPECT_EQ(widget("rdb_renjiao").palette().color(QPalette::WindowText), QColor(QStringLiteral("gray")));
    EXPECT_TRUE(widget("b_biaoqian").styleSheet().contains(QStringLiteral("background-color: red")));
    EXPECT_TRUE(widget("b_chaojichuti_qingkong").styleSheet().contains(QStringLiteral("color: red")));
}

TEST_F(WindowLayoutTest, ShuffleIsDrawnBlackOnOrange) {
    QWidget& shuffle = widget("daluantimu");
    const QImage drawn = shuffle.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor orange(QStringLiteral("orange"));
    int orange_pixels = 0;
    int dark_pixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = drawn.width() / 2; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            orange_pixels += pixel == orange;
            dark_pixels += qGray(pixel.rgb()) < 60;
        }
    // The caption's half: an orange ground under black strokes.
    const int half = drawn.height() * (drawn.width() - drawn.width() / 2);
    EXPECT_GT(orange_pixels, half / 2);
    EXPECT_GT(dark_pixels, 10);
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, 0), orange);
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), orange);
}

TEST_F(WindowLayoutTest, EveryPictureButtonSaysWhatItDoes) {
    for (const auto& [name, file] : picture_buttons) {
        SCOPED_TRACE(name);
        auto& button = control<QPushButton>(window(), QString::fromLatin1(name));
        EXPECT_FALSE(button.accessibleName().isEmpty());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), button.accessibleName());
    }
}

TEST_F(WindowLayoutTest, FontsOfTitleLabelEntryAndCountLabel) {
    EXPECT_EQ(widget("l_biaoti").font().pointSize(), 12);
    EXPECT_EQ(widget("biaoti_input").font().pointSize(), 13);
    EXPECT_EQ(widget("l5").font().pointSize(), 10);
    EXPECT_TRUE(widget("l_biaoti").font().families().contains(QStringLiteral("Arial")));
    EXPECT_TRUE(widget("l5").font().families().contains(QStringLiteral("Microsoft YaHei")));
}

TEST_F(WindowLayoutTest, TwoLineButtonsAreTwoLinesOfTheirFontHigh) {
    for (const char* name : {"b_daying", "b_super_chuti"}) {
        SCOPED_TRACE(name);
        QWidget& button = widget(name);
        const int line = QFontMetrics(button.font()).lineSpacing();
        EXPECT_GE(button.height(), 2 * line);
        EXPECT_LT(button.height(), 3 * line);
    }
    const int line = QFontMetrics(widget("b_chaojichuti_chexiao").font()).lineSpacing();
    EXPECT_LT(widget("b_chaojichuti_chexiao").height(), 2 * line);
}

}  // namespace
