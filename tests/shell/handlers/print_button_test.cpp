// The print button: a hint and the warning cue before any build, the saved workbook after one.

#include "handler_fixture.h"

#include "print_last_workbook.h"
#include "workbook_naming.h"

namespace {

TEST_F(HandlerTest, PrintBeforeAnyBuildGivesTheHintAndTheWarningCueEvenWhenMuted) {
    set_muted(true);
    click("b_daying");
    EXPECT_EQ(window().status_box().toPlainText(), worksheet::print_hint);
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("warning.wav")});
    EXPECT_EQ(cues_started(), std::vector<QString>{QStringLiteral("warning.wav")});
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(HandlerTest, PrintAfterABuildTurnsToTheSavedWorkbook) {
    click("b_grade_2_up_unit_5");
    const QString saved = window().state().readyfor_print;
    ASSERT_FALSE(saved.isEmpty()) << window().status_box().toPlainText().toStdString();
    mark_cues();

    click("b_daying");
    const QStringList lines = window().status_box().toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.front(), worksheet::generated_file_status(saved));
    // ./test always runs a spooler with a default PDF printer, so the job must be taken.
    EXPECT_EQ(lines.back(), QStringLiteral("文件打印中...（每一张题目都不一样）"));
    EXPECT_TRUE(cues_requested().empty());
    EXPECT_EQ(window().state().readyfor_print, saved);
}

}  // namespace
