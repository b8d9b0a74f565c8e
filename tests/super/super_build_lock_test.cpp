// Two open programs pressing 超 级 出 题 in one output folder: the second waits for the first or is
// refused, never mixing its items with the first's; a lock left behind by a program that is gone
// is taken over. The other program is a real process (super_build_process).

#include "super_fixture.h"

#include "super_build.h"
#include "super_build_lock.h"

#include "workbook_naming.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// How long the test waits for the other program; only a hung program reaches it.
constexpr int patience_ms = 120000;

// The other program, building in the same output and data folders.
class OtherProgram {
public:
    enum class Holds { no, in_first_pass };

    OtherProgram(const QTemporaryDir& output, const QTemporaryDir& data, const QString& title, const char* unit,
                 std::chrono::milliseconds wait, Holds holds) {
        QStringList arguments{output.path(), data.path(), title, QString::fromLatin1(unit), QString::number(wait.count())};
        if (holds == Holds::in_first_pass) arguments << QStringLiteral("--hold");
        process_.start(QStringLiteral(SUPER_BUILD_PROCESS), arguments);
    }
    ~OtherProgram() { kill(); }

    // Reads its lines until `line`; false when it ends first.
    bool says(const QByteArray& line) {
        for (;;) {
            while (process_.canReadLine())
                if (process_.readLine().trimmed() == line) return true;
            if (!process_.waitForReadyRead(patience_ms)) return false;
        }
    }
    // Lets a program that holds in its first pass go on.
    void go_on() {
        process_.write("go\n");
        process_.waitForBytesWritten(patience_ms);
    }
    // The status it ends with.
    QString final_status() {
        process_.waitForFinished(patience_ms);
        const QString out = QString::fromUtf8(process_.readAllStandardOutput());
        const QString prefix = QStringLiteral("status: ");
        const qsizetype at = out.lastIndexOf(prefix);
        return at < 0 ? QString() : out.mid(at + prefix.size()).trimmed();
    }
    void kill() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(patience_ms);
    }

private:
    QProcess process_;
};

class SuperBuildLockTest : public SuperFixture {
protected:
    // Presses 超 级 出 题, waiting at most `wait` for another program's build.
    void build_waiting(std::chrono::milliseconds wait) {
        super::SuperContext c = context();
        c.lock_wait = wait;
        super::super_chuti_start(c);
    }
    QString path_of(const QString& name) const { return output.path() + QLatin1Char('/') + name; }
    QString lock_file() const { return super::SuperBuildLock::file_name(output.path()); }
    QByteArray question_file_bytes() const {
        QFile file(output.filePath(QStringLiteral("超级出题.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The items of the workbook's one question sheet, column A then B.
    QStringList items_in(const QString& name) const {
        const QJsonObject sheet = workbook(name)["content"]["单词1"].toObject();
        return column(sheet, 'A') + column(sheet, 'B');
    }
    // The glosses of 译林版 grade 1 上册 unit `unit` in order: the 中文 items of its unit button.
    QStringList glosses(int unit) const {
        const bank::Bank& bank = *banks->find(bank::BankAddress{bank::Edition::yilin, 1, bank::Semester::up});
        QStringList values;
        for (const bank::BankEntry& entry : bank.unit_at(unit - 1)->entries()) values << entry.value;
        return values;
    }
    bool age_lock_file_by_a_day() const {
        QFile file(lock_file());
        return file.open(QIODevice::ReadOnly) &&
               file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    }
    // The first program: 甲 of unit 3's ten words, holding in its first pass with its items written.
    bool start_first_holding() {
        first = std::make_unique<OtherProgram>(output, data, QStringLiteral("甲"), "grade_1_up_unit_3", 0ms,
                                               OtherProgram::Holds::in_first_pass);
        return first->says("holding");
    }
    void expect_first_saves_its_own_items() {
        first->go_on();
        EXPECT_EQ(first->final_status(), worksheet::generated_file_status(path_of(QStringLiteral("甲（10题）"))));
        EXPECT_EQ(items_in(QStringLiteral("甲（10题）")), glosses(3));
    }
    void expect_built_unit_2_alone() {
        EXPECT_EQ(display.status, worksheet::generated_file_status(path_of(QStringLiteral("超级出题（9题）"))));
        EXPECT_EQ(items_in(QStringLiteral("超级出题（9题）")), glosses(2));
        EXPECT_FALSE(QFile::exists(lock_file())) << "released at the end";
    }

    std::unique_ptr<OtherProgram> first;
};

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
    OtherProgram second(output, data, QStringLiteral("乙"), "grade_1_up_unit_2", std::chrono::milliseconds(patience_ms),
                        OtherProgram::Holds::no);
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
