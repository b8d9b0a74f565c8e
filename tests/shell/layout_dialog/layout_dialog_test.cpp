// The layout-size dialog: its controls, reset, the two changes, the sizes it refuses, the file.

#include "layout_dialog.h"
#include "layout_size_check.h"
#include "settings_line.h"
#include "started_window_test.h"

#include "model/engine_error.h"
#include "model/size_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

class LayoutDialogTest : public StartedWindowTest {
protected:
    QWidget& open_dialog() { return open_window("b_column_width_row_height_set", "root_column_width_row_height_set"); }
    template <class Widget>
    static Widget& part(QWidget& dialog, const char* name) {
        auto* found = dialog.findChild<Widget*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    static void press(QWidget& dialog, const char* name) { QTest::mouseClick(&part<QPushButton>(dialog, name), Qt::LeftButton); }
    static void type(QWidget& dialog, const char* entry, const QString& text) { part<QLineEdit>(dialog, entry).setText(text); }
    static QString label(QWidget& dialog, const char* name) { return part<QLabel>(dialog, name).text(); }
    const worksheet::LayoutSizes& sizes() { return window().state().sizes; }
};

struct PlacedControl {
    const char* name;
    const char* text;
    int x;
    int y;
    const char* background;
    const char* foreground;
};

const PlacedControl placed_controls[] = {
    {"l_putongtixing", "< 普 通 题 型 >", 270, 35, "purple", "white"},
    {"l_putongtixing_column_width", "列宽:43", 271, 61, "orange", "black"},
    {"entry_putongtixing_column_width", "", 272, 89, nullptr, nullptr},
    {"b_putongtixing_column_width", " 修  改 ", 272, 115, "orange", "black"},
    {"l_putongtixing_row_height", "行高:24.8", 340, 61, "orange", "black"},
    {"entry_putongtixing_row_height", "", 341, 89, nullptr, nullptr},
    {"b_putongtixing_row_height", " 修  改 ", 342, 115, "orange", "black"},
};

// A drawn colour of the named one's hue: buttons shade their face, text is smoothed into it.
bool looks_like(const QColor& drawn, const QColor& named) {
    const int apart = std::abs(drawn.hsvHue() - named.hsvHue());
    return drawn.hsvSaturation() > 80 && std::min(apart, 360 - apart) <= 12;
}

QString text_of(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* entry = qobject_cast<QLineEdit*>(&widget)) return entry->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) return button->text();
    return {};
}

TEST_F(LayoutDialogTest, EveryControlStandsAtItsPlaceWithItsTextAndColours) {
    QWidget& dialog = open_dialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("修改列宽和行高"));
    EXPECT_EQ(dialog.size(), QSize(660, 195));
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("open.wav")});
    const QImage drawn = dialog.grab().toImage();
    for (const PlacedControl& expected : placed_controls) {
        SCOPED_TRACE(expected.name);
        QWidget& control = part<QWidget>(dialog, expected.name);
        EXPECT_EQ(control.pos(), QPoint(expected.x, expected.y));
        EXPECT_EQ(text_of(control), QString::fromUtf8(expected.text));
        if (!expected.background) continue;
        // The drawn face at the control's left edge, past its border.
        const QColor face = drawn.pixelColor(control.geometry().left() + 3, control.geometry().center().y());
        EXPECT_TRUE(looks_like(face, QColor(QString::fromLatin1(expected.background)))) << face.name().toStdString();
    }
    QLabel& hint = part<QLabel>(dialog, "l_shuomingjianyi");
    EXPECT_EQ(hint.text(), QStringLiteral(" 若打印正常则不建议修改，修改单位0.1 "));
    EXPECT_EQ(hint.y(), 5);
    EXPECT_NEAR(hint.geometry().center().x(), dialog.width() / 2, 1);
    QPushButton& reset = part<QPushButton>(dialog, "b_all_reset");
    EXPECT_EQ(reset.text(), QStringLiteral(" 全 部 重 置 "));
    EXPECT_EQ(reset.geometry().bottom(), dialog.height() - 1 - 10);
    EXPECT_EQ(reset.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(looks_like(drawn.pixelColor(reset.geometry().left() + 3, reset.geometry().center().y()), QColor(Qt::red)));
    // The entries and labels are seven characters wide; no control covers another.
    const int digit = part<QLineEdit>(dialog, "entry_putongtixing_column_width").fontMetrics().horizontalAdvance(QLatin1Char('0'));
    EXPECT_GE(part<QLineEdit>(dialog, "entry_putongtixing_column_width").width(), 7 * digit);
    EXPECT_LT(part<QLineEdit>(dialog, "entry_putongtixing_column_width").width(), 9 * digit);
    for (const PlacedControl& first : placed_controls)
        for (const PlacedControl& second : placed_controls)
            if (&first < &second) {
                EXPECT_FALSE(part<QWidget>(dialog, first.name).geometry().intersects(part<QWidget>(dialog, second.name).geometry()))
                    << first.name << " and " << second.name;
            }
}

TEST_F(LayoutDialogTest, AChangeIsStoredAsTypedShownAndReadByTheNextBuild) {
    QWidget& dialog = open_dialog();
    type(dialog, "entry_putongtixing_column_width", QStringLiteral("50.25"));
    press(dialog, "b_putongtixing_column_width");
    EXPECT_EQ(test.settings_bytes(), settings_line("50.25"));
    EXPECT_EQ(sizes().putongtixing_column_width, QStringLiteral("50.25"));
    EXPECT_EQ(label(dialog, "l_putongtixing_column_width"), QStringLiteral("列宽:50.25"));
    EXPECT_EQ(part<QLineEdit>(dialog, "entry_putongtixing_column_width").text(), QStringLiteral("50.25"));

    type(dialog, "entry_putongtixing_row_height", QStringLiteral("30"));
    press(dialog, "b_putongtixing_row_height");
    EXPECT_EQ(test.settings_bytes(), settings_line("50.25", "30"));
    EXPECT_EQ(sizes().putongtixing_row_height, QStringLiteral("30"));
    EXPECT_EQ(label(dialog, "l_putongtixing_row_height"), QStringLiteral("行高:30"));
    EXPECT_EQ(cues_requested(), (std::vector<QString>{QStringLiteral("open.wav"), QStringLiteral("zairutimu.wav"),
                                                      QStringLiteral("zairutimu.wav")}));
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(LayoutDialogTest, ResetAfterTypingStoresTheDefaultsAndKeepsTheEntries) {
    QWidget& dialog = open_dialog();
    type(dialog, "entry_putongtixing_column_width", QStringLiteral("60"));
    press(dialog, "b_putongtixing_column_width");
    type(dialog, "entry_putongtixing_row_height", QStringLiteral("35.5"));
    press(dialog, "b_putongtixing_row_height");
    ASSERT_EQ(test.settings_bytes(), settings_line("60", "35.5"));
    type(dialog, "entry_putongtixing_column_width", QStringLiteral("70"));
    mark_cues();

    press(dialog, "b_all_reset");
    EXPECT_EQ(test.settings_bytes(), settings_line());
    EXPECT_EQ(sizes().putongtixing_column_width, QStringLiteral("43"));
    EXPECT_EQ(sizes().putongtixing_row_height, QStringLiteral("24.8"));
    EXPECT_EQ(label(dialog, "l_putongtixing_column_width"), QStringLiteral("列宽:43"));
    EXPECT_EQ(label(dialog, "l_putongtixing_row_height"), QStringLiteral("行高:24.8"));
    EXPECT_EQ(part<QLineEdit>(dialog, "entry_putongtixing_column_width").text(), QStringLiteral("70"));
    EXPECT_EQ(part<QLineEdit>(dialog, "entry_putongtixing_row_height").text(), QStringLiteral("35.5"));
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("shuaxin.wav")});
}

struct Refused {
    const char* entry;
    const char* button;
    const char* text;
    const char* message;
};

const Refused refused_sizes[] = {
    {"entry_putongtixing_column_width", "b_putongtixing_column_width", "", "列宽须为0到255之间的数字！"},
    {"entry_putongtixing_column_width", "b_putongtixing_column_width", "宽一点", "列宽须为0到255之间的数字！"},
    {"entry_putongtixing_column_width", "b_putongtixing_column_width", "255.01", "列宽须为0到255之间的数字！"},
    {"entry_putongtixing_column_width", "b_putongtixing_column_width", "-1", "列宽须为0到255之间的数字！"},
    {"entry_putongtixing_row_height", "b_putongtixing_row_height", "409.5", "行高须为0到409之间的数字！"},
    {"entry_putongtixing_row_height", "b_putongtixing_row_height", "24,8", "行高须为0到409之间的数字！"},
    {"entry_putongtixing_row_height", "b_putongtixing_row_height", "nan", "行高须为0到409之间的数字！"},
};

TEST_F(LayoutDialogTest, ASizeTheSpreadsheetWouldRefuseIsRefusedAndNothingChanges) {
    QWidget& dialog = open_dialog();
    const QByteArray before = test.settings_bytes();
    mark_cues();
    for (const Refused& size : refused_sizes) {
        SCOPED_TRACE(size.text);
        messages.forget();
        type(dialog, size.entry, QString::fromUtf8(size.text));
        press(dialog, size.button);
        ASSERT_EQ(messages.all().size(), 1u);
        EXPECT_EQ(messages.all().front().title, QStringLiteral("信息提示"));
        EXPECT_EQ(messages.all().front().text, QString::fromUtf8(size.message));
        EXPECT_EQ(test.settings_bytes(), before);
        EXPECT_EQ(label(dialog, "l_putongtixing_column_width"), QStringLiteral("列宽:43"));
        EXPECT_EQ(label(dialog, "l_putongtixing_row_height"), QStringLiteral("行高:24.8"));
        EXPECT_EQ(sizes().putongtixing_column_width, QStringLiteral("43"));
        EXPECT_EQ(sizes().putongtixing_row_height, QStringLiteral("24.8"));
    }
    EXPECT_TRUE(cues_requested().empty());
}

// The dialog takes exactly the texts that the spreadsheet engine takes when a build applies them.
TEST(LayoutSizeCheck, AgreesWithTheEnginesParserAtEveryBoundary) {
    const char* const texts[] = {"", " ", "0", "43", " 43 ", "24.8", "0.25", "255", "255.0", "255.001", "409", "409.01",
                                 "-0.1", "1e2", "abc", "43px", "inf", "nan", "４３"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString typed = QString::fromUtf8(text);
        const auto engine_takes = [&typed](double (*parse)(const QString&, const QString&)) {
            try {
                parse(typed, QStringLiteral("check"));
                return true;
            } catch (const spreadsheet::EngineError&) {
                return false;
            }
        };
        EXPECT_EQ(!shell::column_width_refusal(typed).has_value(), engine_takes(spreadsheet::parse_column_width));
        EXPECT_EQ(!shell::row_height_refusal(typed).has_value(), engine_takes(spreadsheet::parse_row_height));
    }
    EXPECT_FALSE(shell::column_width_refusal(QStringLiteral("255")).has_value());
    EXPECT_TRUE(shell::column_width_refusal(QStringLiteral("256")).has_value());
    EXPECT_FALSE(shell::row_height_refusal(QStringLiteral("256")).has_value());
    EXPECT_TRUE(shell::row_height_refusal(QStringLiteral("410")).has_value());
}

TEST_F(LayoutDialogTest, TwoDialogsShowTheSizesOfTheMomentTheyOpened) {
    QWidget& first = open_dialog();
    QWidget& second = open_dialog();
    type(second, "entry_putongtixing_column_width", QStringLiteral("48"));
    press(second, "b_putongtixing_column_width");
    EXPECT_EQ(label(second, "l_putongtixing_column_width"), QStringLiteral("列宽:48"));
    EXPECT_EQ(label(first, "l_putongtixing_column_width"), QStringLiteral("列宽:43"));
    QWidget& third = open_dialog();
    EXPECT_EQ(label(third, "l_putongtixing_column_width"), QStringLiteral("列宽:48"));
}

// The file is written first: a change it refuses is not made. The labels and the sizes keep the
// stored values, no cue plays, and the status box says why nothing was stored.
TEST_F(LayoutDialogTest, ASettingsFileThatCannotBeUsedStopsAChangeAndTheStatusBoxSaysWhy) {
    struct Fault {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const QString file = test.settings_file();
    const std::vector<Fault> faults{
        {"missing", [&] { QFile::remove(file); }, "找不到设置文件 系统文件/shezhi.json"},
        {"unreadable", [&] { QFile::remove(file); QDir().mkdir(file); }, "设置文件 系统文件/shezhi.json 无法读取"},
        {"unparsable", [&] { test.write_settings_bytes("{\"jingyin\": 0, "); }, "设置文件 系统文件/shezhi.json 内容有误"},
        {"read_only", [&] { QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup); }, "文件是只读的"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        test.write_settings_bytes(settings_line());
        QWidget& dialog = open_dialog();
        fault.make();
        const QByteArray before = QFileInfo(file).isFile() ? test.settings_bytes() : QByteArray();
        mark_cues();
        for (const char* button : {"b_putongtixing_column_width", "b_putongtixing_row_height", "b_all_reset"}) {
            SCOPED_TRACE(button);
            window().status_box().clear();
            type(dialog, "entry_putongtixing_column_width", QStringLiteral("50"));
            type(dialog, "entry_putongtixing_row_height", QStringLiteral("30"));
            press(dialog, button);
            EXPECT_EQ(window().status_box().toPlainText(),
                      QStringLiteral("设置未能保存（未作修改）：") + QString::fromUtf8(fault.reason));
        }
        EXPECT_EQ(QFileInfo(file).isFile() ? test.settings_bytes() : QByteArray(), before);
        EXPECT_EQ(sizes().putongtixing_column_width, QStringLiteral("43"));
        EXPECT_EQ(sizes().putongtixing_row_height, QStringLiteral("24.8"));
        EXPECT_EQ(label(dialog, "l_putongtixing_column_width"), QStringLiteral("列宽:43"));
        EXPECT_EQ(label(dialog, "l_putongtixing_row_height"), QStringLiteral("行高:24.8"));
        EXPECT_TRUE(cues_requested().empty());
        EXPECT_TRUE(messages.all().empty());
        dialog.close();
        QDir().rmdir(file);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }
}

TEST_F(LayoutDialogTest, AStoredChangeWritesNoFailureLine) {
    QWidget& dialog = open_dialog();
    const QString before = window().status_box().toPlainText();
    type(dialog, "entry_putongtixing_column_width", QStringLiteral("50"));
    press(dialog, "b_putongtixing_column_width");
    press(dialog, "b_all_reset");
    EXPECT_EQ(window().status_box().toPlainText(), before);
}

TEST_F(LayoutDialogTest, ClosingPlaysTheCloseCueUnlessMuted) {
    for (bool muted : {false, true}) {
        set_muted(muted);
        QWidget& dialog = open_dialog();
        mark_cues();
        dialog.close();
        EXPECT_EQ(cues_started(), muted ? std::vector<QString>{} : std::vector<QString>{QStringLiteral("close.wav")});
        EXPECT_TRUE(shown_windows("root_column_width_row_height_set").empty());
    }
}

}  // namespace
