// Two open programs pressing 超 级 出 题 in one output folder: the second waits for the first or is
// refused, never mixing its items with the first's; a lock left behind by a program that is gone
// is taken over. The other program is a real process (super_build_process).

#include "lock_fixture.h"

#include "super_build_lock.h"

#include "workbook_naming.h"

#include <QFile>

namespace {

using namespace std::chrono_literals;

// How long a press may wait for the other program; only a hung program reaches it.
constexpr std::chrono::milliseconds patience{120000};

using SuperBuildLockTest = LockFixture;

TEST_F(SuperBuildLockTest, WhileAnotherProgramBuildsThePressIsRefusedTouchesNothingAndKeepsTheQueue) {
    ASSERT_TRUE(start_first_holding());
    const QByteArray first_items = question_file_bytes();
    ASSERT_FALSE(first_items.isEmpty());
    queue("grade_1_up_unit_2");
    const QString listing = pane.toPlainText();

    build_waiting(0ms);

    EXPECT_EQ(display.status, QStringLiteral("生成失败：另一个打开的Tavrin英语出题器正在超级出题，请等它生成完毕再点“超 级 出 题”，已加载的题型仍然保留。"));
    EXPECT_EQ(state.queue.super_chuti_list, QStringList{"super_grade_1_up_unit_2"});
    EXPECT_EQ(pane.toPlainText(), listing);
    EXPECT_TRUE(state.readyfor_print.isEmpty());
    EXPECT_TRUE(display.pictures_shown.empty());
    EXPECT_EQ(question_file_bytes(), first_items) << "the first program's items stay as it wrote them";
    expect_first_saves_its_own_items();

    // The kept queue builds once the first program is done.
    build_waiting(0ms);
    expect_built_unit_2_alone();
}

TEST_F(SuperBuildLockTest, APressWhileAnotherProgramBuildsWaitsForItAndBothSaveTheirOwnItems) {
    ASSERT_TRUE(start_first_holding());
    OtherProgram second(output, data, QStringLiteral("乙"), "grade_1_up_unit_2", patience, OtherProgram::Holds::no);
    ASSERT_TRUE(second.says("pressing"));
    expect_first_saves_its_own_items();
    EXPECT_EQ(second.final_status(), worksheet::generated_file_status(path_of(QStringLiteral("乙（9题）"))));
    EXPECT_EQ(items_in(QStringLiteral("乙（9题）")), glosses(2));
}

TEST_F(SuperBuildLockTest, ARunningProgramsLockIsNotTakenOverHoweverOldItsFile) {
    ASSERT_TRUE(start_first_holding());
    ASSERT_TRUE(age_lock_file_by_a_day());
    queue("grade_1_up_unit_2");
    build_waiting(0ms);
    EXPECT_EQ(display.status, super::lock_held_status());
    expect_first_saves_its_own_items();
}

enum class LeftBy { a_killed_build, a_power_cut };

struct LeftLock {
    const char* name;
    LeftBy left_by;
};

void PrintTo(const LeftLock& c, std::ostream* os) { *os << c.name; }

class LeftLockTest : public SuperBuildLockTest, public testing::WithParamInterface<LeftLock> {
protected:
    // Leaves the lock file behind; false when that could not be done.
    bool leave_lock() {
        switch (GetParam().left_by) {
        case LeftBy::a_killed_build:
            // Killed with its items written: the build that takes over must not mix them in.
            if (!start_first_holding()) return false;
            first->kill();
            return !question_file_bytes().isEmpty();
        case LeftBy::a_power_cut: {
            // Created but never written before the machine went down.
            QFile file(lock_file());
            if (!file.open(QIODevice::WriteOnly)) return false;
            file.close();
            return age_lock_file_by_a_day();
        }
        }
        return false;
    }
};

TEST_P(LeftLockTest, IsTakenOverAtOnce) {
    ASSERT_TRUE(leave_lock());
    ASSERT_TRUE(QFile::exists(lock_file()));
    queue("grade_1_up_unit_2");
    build_waiting(0ms);
    expect_built_unit_2_alone();
}

INSTANTIATE_TEST_SUITE_P(Table, LeftLockTest,
                         testing::Values(LeftLock{"ByABuildKilledInItsFirstPass", LeftBy::a_killed_build},
                                         LeftLock{"EmptyADayOld", LeftBy::a_power_cut}),
                         [](const testing::TestParamInfo<LeftLock>& info) { return info.param.name; });

}  // namespace
