// Whatever stands at the super build's lock names that no running program's lock can be: the build
// never opens it blocking nor reads it without end. It replaces it and builds, or, when it cannot
// be removed, names the file and why, touches nothing else and keeps the queue. FIFOs stand under
// a FifoTrap, so a build that waits on one fails instead of hanging.

#include "lock_fixture.h"

#include "fifo_trap.h"
#include "ordinary_user.h"

#include "workbook_naming.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

// QLockFile's second name, taken while it removes a stale lock file.
QString removal_lock_of(const QString& lock_file) { return lock_file + QStringLiteral(".rmlock"); }

bool write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LockNameFixture : public LockFixture {
protected:
    QString removal_lock() const { return removal_lock_of(lock_file()); }
    // A lock file that names no program, older than the stale time: taken over through the removal lock.
    bool leave_stale_lock() { return write_file(lock_file(), {}) && age_lock_file_by_a_day(); }
    void put_fifo_at(const QString& path) { trap = std::make_unique<FifoTrap>(QStringList{path}); }
    QStringList everything_in_output() const {
        return QDir(output.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir elsewhere;
    std::unique_ptr<FifoTrap> trap;
};

enum class Put { fifo, fifo_at_removal_lock, dangling_link, link_to_file_elsewhere, empty_folder, oversized_file };

struct ReplacedCase {
    const char* name;
    Put put;
};

void PrintTo(const ReplacedCase& c, std::ostream* os) { *os << c.name; }

class ReplacedAtLockName : public LockNameFixture, public testing::WithParamInterface<ReplacedCase> {
protected:
    QString file_elsewhere() const { return elsewhere.filePath(QStringLiteral("笔记.txt")); }
    // Names no program, so QLockFile would take it for a fresh lock of a program starting up.
    const QByteArray notes = "老师的笔记\n";

    bool put(Put what) {
        switch (what) {
        case Put::fifo: put_fifo_at(lock_file()); return true;
        case Put::fifo_at_removal_lock:
            put_fifo_at(removal_lock());
            return leave_stale_lock();
        case Put::dangling_link: return QFile::link(elsewhere.filePath(QStringLiteral("gone")), lock_file());
        case Put::link_to_file_elsewhere:
            return write_file(file_elsewhere(), notes) && QFile::link(file_elsewhere(), lock_file());
        case Put::empty_folder: return QDir().mkdir(lock_file());
        case Put::oversized_file: return write_file(lock_file(), QByteArray(1 << 20, 'x'));
        }
        return false;
    }
};

TEST_P(ReplacedAtLockName, IsReplacedAndTheBuildGoesOn) {
    ASSERT_TRUE(put(GetParam().put));
    queue("grade_1_up_unit_2");

    build_waiting(0ms);

    expect_built_unit_2_alone();
    EXPECT_FALSE(anything_at(removal_lock()));
    if (trap) {
        EXPECT_FALSE(trap->released_a_waiting_reader()) << "a FIFO at the name was opened blocking";
    }
    if (GetParam().put == Put::link_to_file_elsewhere) {
        EXPECT_EQ(bytes_of(file_elsewhere()), notes) << "the link's target";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplacedAtLockName,
    testing::Values(ReplacedCase{"Fifo", Put::fifo}, ReplacedCase{"FifoAtTheRemovalLock", Put::fifo_at_removal_lock},
                    ReplacedCase{"DanglingLink", Put::dangling_link},
                    ReplacedCase{"LinkToAFileElsewhere", Put::link_to_file_elsewhere},
                    ReplacedCase{"EmptyFolder", Put::empty_folder}, ReplacedCase{"OversizedFile", Put::oversized_file}),
    [](const testing::TestParamInfo<ReplacedCase>& info) { return info.param.name; });

// Read, a link to /dev/zero fills memory without end: the build runs in another program whose
// memory is capped, so reading it ends that program rather than the machine's memory.
TEST_F(LockNameFixture, ALinkToAnEndlessDeviceIsReplacedUnread) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), lock_file()));
    constexpr qint64 memory_limit = qint64(384) << 20;   // about three times what a build needs
    OtherProgram other(output, data, QStringLiteral("乙"), "grade_1_up_unit_2", 0ms, OtherProgram::Holds::no, memory_limit);
    EXPECT_EQ(other.final_status(), worksheet::generated_file_status(path_of(QStringLiteral("乙（9题）"))));
    EXPECT_EQ(items_in(QStringLiteral("乙（9题）")), glosses(2));
    EXPECT_FALSE(anything_at(lock_file()));
}

enum class Block { full_folder, full_folder_at_removal_lock, fifo_in_read_only_folder };

struct RefusedCase {
    const char* name;
    Block block;
    const char* reason;
    bool as_ordinary_user = false;   // the superuser would remove it
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedAtLockName : public LockNameFixture, public testing::WithParamInterface<RefusedCase> {
protected:
    QString blocked() const { return GetParam().block == Block::full_folder_at_removal_lock ? removal_lock() : lock_file(); }
    QString kept_file() const { return blocked() + QStringLiteral("/作业.txt"); }

    bool block(Block what) {
        switch (what) {
        case Block::full_folder_at_removal_lock:
            if (!leave_stale_lock()) return false;
            [[fallthrough]];
        case Block::full_folder: return QDir().mkdir(blocked()) && write_file(kept_file(), "kept");
        case Block::fifo_in_read_only_folder:
            put_fifo_at(blocked());
            return ::chmod(QFile::encodeName(output.path()).constData(), 0555) == 0;
        }
        return false;
    }
    void TearDown() override { ::chmod(QFile::encodeName(output.path()).constData(), 0755); }
};

TEST_P(RefusedAtLockName, RefusesNamingTheFileTouchesNothingAndKeepsTheQueue) {
    if (GetParam().as_ordinary_user && runs_as_superuser()) return expect_passes_as_ordinary_user();
    ASSERT_TRUE(block(GetParam().block));
    queue("grade_1_up_unit_2");
    const QString listing = pane.toPlainText();
    const QStringList entries = everything_in_output();

    build_waiting(0ms);

    EXPECT_EQ(display.status, QStringLiteral("生成失败：无法删除上次留下的 %1：%2，已加载的题型仍然保留。")
                                  .arg(blocked(), QString::fromUtf8(GetParam().reason)));
    EXPECT_EQ(state.queue.super_chuti_list, QStringList{"super_grade_1_up_unit_2"});
    EXPECT_EQ(pane.toPlainText(), listing);
    EXPECT_TRUE(state.readyfor_print.isEmpty());
    EXPECT_TRUE(display.pictures_shown.empty());
    EXPECT_EQ(everything_in_output(), entries);
    if (trap) {
        EXPECT_FALSE(trap->released_a_waiting_reader()) << "a FIFO at the name was opened blocking";
    } else {
        EXPECT_EQ(bytes_of(kept_file()), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedAtLockName,
    testing::Values(RefusedCase{"FolderWithFiles", Block::full_folder, "已有同名文件夹，里面还有文件"},
                    RefusedCase{"FolderWithFilesAtTheRemovalLock", Block::full_folder_at_removal_lock,
                                "已有同名文件夹，里面还有文件"},
                    RefusedCase{"FifoInAFolderItsUserMayNotWrite", Block::fifo_in_read_only_folder,
                                "没有写入权限", true}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
