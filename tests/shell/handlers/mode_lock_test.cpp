// The mode radio handler: a change is refused while units are queued for the super worksheet.

#include "handler_fixture.h"

#include "option_handlers.h"

#include <QRadioButton>

namespace {

class ModeLockTest : public HandlerTest {
protected:
    void queue_a_unit() {
        worksheet::SuperQueue& queue = window().state().queue;
        queue.super_chuti_list << QStringLiteral("super_grade_1_up_unit_1");
        queue.tishu_show.push_back(10);
    }
    bool selected(const char* name) { return control<QRadioButton>(window(), QString::fromLatin1(name)).isChecked(); }
    QStringList history() { return window().state().queue.houxuan_list; }
};

TEST_F(ModeLockTest, WithAnEmptyQueueEveryClickIsRecordedAndSounds) {
    set_muted(true);
    click("rdb_tiankong_B");
    click("rdb_tiankong_B");
    click("rdb_liancichengju");
    EXPECT_EQ(history(), QStringList({QStringLiteral("中文"), QStringLiteral("填空B"), QStringLiteral("填空B"),
                                      QStringLiteral("连词成句")}));
    EXPECT_EQ(options().var_english, QStringLiteral("连词成句"));
    EXPECT_TRUE(selected("rdb_liancichengju"));
    EXPECT_EQ(cues_started(), std::vector<QString>(3, QStringLiteral("select.wav")));
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(ModeLockTest, AQueuedUnitKeepsTheModeInForceAndRefusesSilently) {
    click("rdb_tiankong_A");
    queue_a_unit();
    mark_cues();
    for (const char* mode : {"rdb_english", "rdb_liancichengju", "rdb_tiankong_A"}) {
        SCOPED_TRACE(mode);
        messages.forget();
        click(mode);
        EXPECT_EQ(options().var_english, QStringLiteral("填空A"));
        EXPECT_TRUE(selected("rdb_tiankong_A"));
        if (std::string(mode) != "rdb_tiankong_A") {
            EXPECT_FALSE(selected(mode));
        }
        ASSERT_EQ(messages.all().size(), 1u);
        EXPECT_EQ(messages.all().front().kind, shell::MessageKind::information);
        EXPECT_EQ(messages.all().front().title, QStringLiteral("信息提示"));
        EXPECT_EQ(messages.all().front().text, QStringLiteral("超级出题进行中......！禁止切换模式！"));
    }
    EXPECT_EQ(history(), QStringList({QStringLiteral("中文"), QStringLiteral("填空A")}));
    EXPECT_TRUE(cues_requested().empty());
}

TEST_F(ModeLockTest, TheLockLeavesTheOtherOptionsFree) {
    queue_a_unit();
    click("rdb10");
    click("daan");
    click("daluantimu");
    click("rdb_renjiao");
    EXPECT_EQ(options().var, 10);
    EXPECT_EQ(options().var_daan, 1);
    EXPECT_EQ(options().var_daluantimu, 1);
    EXPECT_EQ(options().var_jiaocai_banben, QStringLiteral("人教版（PEP）"));
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(ModeLockTest, TheLastEntryOfAReplacedHistoryIsTheModeRestored) {
    queue_a_unit();
    window().state().queue.houxuan_list = QStringList{QStringLiteral("英文")};
    click("rdb_chinese_english");
    EXPECT_EQ(options().var_english, QStringLiteral("英文"));
    EXPECT_TRUE(selected("rdb_english"));
}

TEST_F(ModeLockTest, AUnitBuildEmptiesTheQueueAndAModeChangeIsAcceptedAgain) {
    queue_a_unit();
    click("rdb_english");
    ASSERT_EQ(messages.all().size(), 1u);
    click("b_grade_1_up_unit_1");
    ASSERT_TRUE(window().state().queue.empty());
    mark_cues();
    click("rdb_english");
    EXPECT_EQ(options().var_english, QStringLiteral("英文"));
    EXPECT_EQ(history().last(), QStringLiteral("英文"));
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("select.wav")});
    EXPECT_EQ(messages.all().size(), 1u);
}

}  // namespace
