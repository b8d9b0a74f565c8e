// The option controls start as the window makes them and write their variables when clicked.

#include "started_window_test.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

using worksheet::GenerationOptions;

class OptionControlsTest : public StartedWindowTest {
protected:
    bool ticked(const char* name) { return button(name).isChecked(); }
};

TEST_F(OptionControlsTest, ControlsStartAtTheirDefaultsWhateverTheLastRunChose) {
    const char* const checked[] = {"rdb1", "rdb_chinese", "xianshi_biankuang", "rdb_yilin"};
    const char* const unchecked[] = {"rdb2", "rdb3", "rdb5", "rdb10", "rdb20", "rdb100", "rdb_english",
                                     "rdb_chinese_english", "rdb_tiankong_A", "rdb_tiankong_B", "rdb_tiankong_AB",
                                     "rdb_liancichengju", "daan", "excel_xianshi", "daluantimu", "jingyin",
                                     "print_preview", "rdb_renjiao"};
    for (const char* name : checked) EXPECT_TRUE(ticked(name)) << name;
    for (const char* name : unchecked) EXPECT_FALSE(ticked(name)) << name;
    EXPECT_EQ(control<QComboBox>(window(), QStringLiteral("zihao_xialakuang")).currentText(), QStringLiteral("字号：标准"));
    EXPECT_EQ(control<QLineEdit>(window(), QStringLiteral("biaoti_input")).text(), QStringLiteral("超级出题"));
    EXPECT_EQ(control<QLabel>(window(), QStringLiteral("l5")).text(), QStringLiteral("题数：0"));

    EXPECT_EQ(options().var, 1);
    EXPECT_EQ(options().var_english, QStringLiteral("中文"));
    EXPECT_EQ(options().var_daan, 0);
    EXPECT_EQ(options().var_excel_xianshi, 0);
    EXPECT_EQ(options().var_xianshi_biankuang, 1);
    EXPECT_EQ(options().var_daluantimu, 0);
    EXPECT_EQ(options().zihao_xialakuang, QStringLiteral("字号：标准"));
    EXPECT_EQ(options().var_biaoti_chaojichuti, QStringLiteral("超级出题"));
    EXPECT_EQ(window().state().queue.houxuan_list, QStringList{QStringLiteral("中文")});
    EXPECT_TRUE(window().state().queue.empty());
    EXPECT_TRUE(window().state().readyfor_print.isEmpty());
}

struct Click {
    const char* control;
    std::function<QString(const GenerationOptions&)> variable;
    const char* after_click;
};

QString number(int value) { return QString::number(value); }

const std::vector<Click> clicks = {
    {"rdb2", [](const GenerationOptions& o) { return number(o.var); }, "2"},
    {"rdb3", [](const GenerationOptions& o) { return number(o.var); }, "3"},
    {"rdb5", [](const GenerationOptions& o) { return number(o.var); }, "5"},
    {"rdb10", [](const GenerationOptions& o) { return number(o.var); }, "10"},
    {"rdb20", [](const GenerationOptions& o) { return number(o.var); }, "20"},
    {"rdb100", [](const GenerationOptions& o) { return number(o.var); }, "100"},
    {"rdb1", [](const GenerationOptions& o) { return number(o.var); }, "1"},
    {"rdb_english", [](const GenerationOptions& o) { return o.var_english; }, "英文"},
    {"rdb_chinese_english", [](const GenerationOptions& o) { return o.var_english; }, "中英文"},
    {"rdb_tiankong_A", [](const GenerationOptions& o) { return o.var_english; }, "填空A"},
    {"rdb_tiankong_B", [](const GenerationOptions& o) { return o.var_english; }, "填空B"},
    {"rdb_tiankong_AB", [](const GenerationOptions& o) { return o.var_english; }, "填空AB"},
    {"rdb_liancichengju", [](const GenerationOptions& o) { return o.var_english; }, "连词成句"},
    {"rdb_chinese", [](const GenerationOptions& o) { return o.var_english; }, "中文"},
    {"daan", [](const GenerationOptions& o) { return number(o.var_daan); }, "1"},
    {"daan", [](const GenerationOptions& o) { return number(o.var_daan); }, "0"},
    {"excel_xianshi", [](const GenerationOptions& o) { return number(o.var_excel_xianshi); }, "1"},
    {"xianshi_biankuang", [](const GenerationOptions& o) { return number(o.var_xianshi_biankuang); }, "0"},
    {"xianshi_biankuang", [](const GenerationOptions& o) { return number(o.var_xianshi_biankuang); }, "1"},
    {"daluantimu", [](const GenerationOptions& o) { return number(o.var_daluantimu); }, "1"},
    {"jingyin", [](const GenerationOptions& o) { return number(o.var_jingyin); }, "1"},
    {"jingyin", [](const GenerationOptions& o) { return number(o.var_jingyin); }, "0"},
    {"print_preview", [](const GenerationOptions& o) { return number(o.var_print_preview); }, "1"},
    {"print_preview", [](const GenerationOptions& o) { return number(o.var_print_preview); }, "0"},
    {"rdb_renjiao", [](const GenerationOptions& o) { return o.var_jiaocai_banben; }, "人教版（PEP）"},
    {"rdb_yilin", [](const GenerationOptions& o) { return o.var_jiaocai_banben; }, "译林版"},
};

TEST_F(OptionControlsTest, EachClickWritesItsVariable) {
    for (const Click& step : clicks) {
        SCOPED_TRACE(step.control);
        click(step.control);
        EXPECT_EQ(step.variable(options()), QString::fromUtf8(step.after_click));
    }
}

TEST_F(OptionControlsTest, FontSizeListAndTitleEntryHandTheirTextOn) {
    auto& list = control<QComboBox>(window(), QStringLiteral("zihao_xialakuang"));
    list.setCurrentIndex(2);
    EXPECT_EQ(options().zihao_xialakuang, QStringLiteral("字号：大号"));
    list.setCurrentIndex(1);
    EXPECT_EQ(options().zihao_xialakuang, QStringLiteral("字号：中号"));
    // Typed text that is none of the entries is handed on unchanged.
    list.lineEdit()->clear();
    QTest::keyClicks(list.lineEdit(), QStringLiteral("big"));
    EXPECT_EQ(options().zihao_xialakuang, QStringLiteral("big"));

    auto& title = control<QLineEdit>(window(), QStringLiteral("biaoti_input"));
    title.clear();
    EXPECT_EQ(options().var_biaoti_chaojichuti, QString());
    QTest::keyClicks(&title, QStringLiteral("Week 3"));
    EXPECT_EQ(options().var_biaoti_chaojichuti, QStringLiteral("Week 3"));
}

TEST_F(OptionControlsTest, CountLabelShowsWhatTheBuildsWrite) {
    auto& label = control<QLabel>(window(), QStringLiteral("l5"));
    window().set_count_label(worksheet::count_label_text(137));
    EXPECT_EQ(label.text(), QStringLiteral("题数：137"));
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
}

TEST_F(OptionControlsTest, StatusBoxHoldsOneMessageAndTakesAppendedLines) {
    window().replace_status(QStringLiteral("first"));
    window().replace_status(QStringLiteral("second"));
    EXPECT_EQ(window().status_box().toPlainText(), QStringLiteral("second"));
    window().append_status(QStringLiteral("\nthird"));
    EXPECT_EQ(window().status_box().toPlainText(), QStringLiteral("second\nthird"));
}

// Ticks, unticks or chooses a control as a screen reader does, through its accessibility action.
void accessibility_toggle(QAbstractButton& button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

TEST_F(OptionControlsTest, KeyboardAndAccessibilityChangesRunTheHandlersLikeClicks) {
    // 静音 ticked by a screen reader: muted for the builds and stored, as a click does.
    accessibility_toggle(button("jingyin"));
    EXPECT_TRUE(ticked("jingyin"));
    EXPECT_EQ(options().var_jingyin, 1);
    EXPECT_TRUE(test.settings_bytes().contains("\"jingyin\": 1"));
    accessibility_toggle(button("jingyin"));
    EXPECT_EQ(options().var_jingyin, 0);
    EXPECT_TRUE(test.settings_bytes().contains("\"jingyin\": 0"));
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("select.wav")});

    // 3张 chosen by a screen reader, 5张 by the space bar, 答案 ticked by the space bar.
    accessibility_toggle(button("rdb3"));
    EXPECT_EQ(options().var, 3);
    button("rdb5").setFocus();
    QTest::keyClick(&button("rdb5"), Qt::Key_Space);
    EXPECT_EQ(options().var, 5);
    button("daan").setFocus();
    QTest::keyClick(&button("daan"), Qt::Key_Space);
    EXPECT_EQ(options().var_daan, 1);
    accessibility_toggle(button("rdb_english"));
    EXPECT_EQ(options().var_english, QStringLiteral("英文"));
    EXPECT_EQ(window().state().queue.houxuan_list.last(), QStringLiteral("英文"));
    EXPECT_EQ(cues_requested().size(), 5u);
}

TEST_F(OptionControlsTest, AClickOnTheChoiceInForceRunsItsHandlerOnceMore) {
    click("rdb1");
    click("rdb1");
    click("rdb2");
    EXPECT_EQ(cues_requested(), std::vector<QString>(3, QStringLiteral("select.wav")));
    EXPECT_EQ(options().var, 2);
}

}  // namespace
