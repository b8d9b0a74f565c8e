// Sequences of clicks on 译林版 and 人教版（PEP）: after every switch the tab row, the panel shown,
// every cell of panels 3 to 6 and the wiring of its buttons, panels 1 and 2, the settings file
// and the cue are what the chosen edition gives, whatever came before.

#include "edition_window_test.h"

#include "preview_pane.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using EditionSwitchTest = EditionWindowTest;

struct SwitchSequence {
    const char* clicks;   // Y: 译林版, P: 人教版（PEP）
    bool muted;
};

void PrintTo(const SwitchSequence& sequence, std::ostream* out) { *out << sequence.clicks << (sequence.muted ? " muted" : ""); }

class EditionSequenceTest : public EditionSwitchTest, public testing::WithParamInterface<SwitchSequence> {};

TEST_P(EditionSequenceTest, EverySwitchLeavesExactlyTheChosenEditionsLayout) {
    set_muted(GetParam().muted);
    for (const char* step = GetParam().clicks; *step; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << (step - GetParam().clicks) << " " << *step);
        // Another panel is shown before the switch, through the last tab of the row.
        QTest::mouseClick(&tab(panels().tabs().packed().back()), Qt::LeftButton);
        const Edition edition = *step == 'Y' ? Edition::yilin : Edition::pep;

        switch_to(edition);

        EXPECT_EQ(options().var_jiaocai_banben, edition == Edition::yilin ? QStringLiteral("译林版") : QStringLiteral("人教版（PEP）"));
        EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("select.wav")});
        EXPECT_EQ(cues_started(), std::vector<QString>{QStringLiteral("select.wav")});
        EXPECT_EQ(test.settings_bytes(), expected_settings_bytes(edition));
        expect_layout(edition);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, EditionSequenceTest,
                         testing::Values(SwitchSequence{"Y", false}, SwitchSequence{"P", false},
                                         SwitchSequence{"PPYYP", false}, SwitchSequence{"YPYP", true},
                                         SwitchSequence{"PYPPYY", false}),
                         [](const testing::TestParamInfo<SwitchSequence>& info) {
                             return std::string(info.param.clicks) + (info.param.muted ? "_muted" : "");
                         });

TEST_F(EditionSwitchTest, ButtonsOfAnEarlierGridAreGoneAfterASwitch) {
    std::vector<QPointer<QPushButton>> earlier;
    for (int grade = 3; grade <= 6; ++grade)
        for (QPushButton* button : panel(grade).findChildren<QPushButton*>()) earlier.emplace_back(button);
    switch_to(Edition::pep);
    EXPECT_TRUE(std::all_of(earlier.begin(), earlier.end(), [](const QPointer<QPushButton>& b) { return b.isNull(); }));
    for (int grade = 3; grade <= 6; ++grade)
        for (const char* semester : {"up", "down"})
            for (int unit = 7; unit <= 8; ++unit)
                EXPECT_EQ(find_button(QStringLiteral("b_grade_%1_%2_unit_%3").arg(grade).arg(semester).arg(unit)), nullptr);
    for (int unit = 5; unit <= 6; ++unit)
        EXPECT_EQ(find_button(QStringLiteral("b_grade_6_down_unit_%1").arg(unit)), nullptr);
}

TEST_F(EditionSwitchTest, TheQueueItsListingAndTheCountSurviveASwitch) {
    worksheet::SuperQueue& queue = window().state().queue;
    queue.super_chuti_list << QStringLiteral("super_grade_3_up_unit_7") << QStringLiteral("super_grade_1_up_unit_2");
    queue.tishu_show = {12, 9};
    queue.houxuan_list << QStringLiteral("英文");
    window().preview_pane().append_text(QStringLiteral("译林版三年级上册Unit 7 单词12题\n"));
    window().set_count_label(worksheet::count_label_text(queue.item_sum()));
    const QString listing = window().preview_pane().toPlainText();
    const QString status = window().status_box().toPlainText();

    for (Edition edition : {Edition::pep, Edition::yilin, Edition::pep}) {
        switch_to(edition);
        EXPECT_EQ(queue.super_chuti_list, QStringList({QStringLiteral("super_grade_3_up_unit_7"), QStringLiteral("super_grade_1_up_unit_2")}));
        EXPECT_EQ(queue.tishu_show, std::vector<int>({12, 9}));
        EXPECT_EQ(queue.houxuan_list, QStringList({QStringLiteral("中文"), QStringLiteral("英文")}));
        EXPECT_EQ(window().preview_pane().toPlainText(), listing);
        EXPECT_EQ(window().status_box().toPlainText(), status);
        EXPECT_EQ(control<QLabel>(window(), QStringLiteral("l5")).text(), QStringLiteral("题数：21"));
        EXPECT_EQ(options().var_english, QStringLiteral("中文"));
    }
}

// The choice is stored last: a settings file that cannot be read or parsed keeps what it held,
// and the switch has still laid the new edition's layout.
TEST_F(EditionSwitchTest, ASettingsFileThatCannotBeUsedLeavesTheSwitchDoneAndTheFileAsItWas) {
    const QByteArray broken("{\"jingyin\": 0, \"yilin_ban\": 1");
    for (const std::optional<QByteArray>& content : {std::optional<QByteArray>{}, std::optional<QByteArray>{broken}}) {
        SCOPED_TRACE(content ? "unparsable" : "missing");
        if (content) test.write_settings_bytes(*content);
        else QFile::remove(test.settings_file());
        for (Edition edition : {Edition::pep, Edition::yilin}) {
            switch_to(edition);
            EXPECT_EQ(test.settings_bytes(), content.value_or(QByteArray()));
            EXPECT_EQ(QFileInfo::exists(test.settings_file()), content.has_value());
            EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("select.wav")});
            EXPECT_TRUE(messages.all().empty());
            expect_tab_row(edition);
            EXPECT_EQ(panels().shown_grade(), expected_shown_grade(edition));
            expect_grid(edition, 6);
        }
    }
}

// The switch is done whatever the file says; a choice it cannot store holds for this run only, and
// the status box says so and why, as 静音 and 打印预览 do.
TEST_F(EditionSwitchTest, AChoiceThatCannotBeStoredSaysSoInTheStatusBox) {
    const QString file = test.settings_file();
    struct Fault {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const std::vector<Fault> faults{
        {"read_only", [&] { QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup); }, "文件是只读的"},
        {"missing", [&] { QFile::remove(file); }, "找不到设置文件 系统文件/shezhi.json"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        fault.make();
        const QByteArray before = test.settings_bytes();
        for (Edition edition : {Edition::pep, Edition::yilin}) {
            window().status_box().clear();
            switch_to(edition);
            EXPECT_EQ(window().status_box().toPlainText(),
                      QStringLiteral("设置未能保存（仅本次有效）：") + QString::fromUtf8(fault.reason));
            EXPECT_EQ(test.settings_bytes(), before);
            expect_tab_row(edition);
            EXPECT_EQ(panels().shown_grade(), expected_shown_grade(edition));
            EXPECT_TRUE(messages.all().empty());
        }
    }
}

TEST_F(EditionSwitchTest, AStoredChoiceWritesNoFailureLine) {
    const QString before = window().status_box().toPlainText();
    switch_to(Edition::pep);
    switch_to(Edition::yilin);
    EXPECT_EQ(window().status_box().toPlainText(), before);
}

}  // namespace
