#include "model/engine_error.h"
#include "openpyxl.h"
#include "sample_workbooks.h"
#include "xlsx/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include "file_replacement.h"
#include "ordinary_user.h"

#include <sys/stat.h>

namespace spreadsheet {
namespace {

using namespace spreadsheet::testing;

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_file(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

WorkbookData one_sheet(const QString& name, const QString& value) {
    WorkbookData workbook;
    workbook.sheets.resize(1);
    workbook.sheets[0].name = name;
    workbook.sheets[0].cells[{0, 0}].value = value;
    return workbook;
}

// The reason of the EngineError that saving throws; fails the test when it throws none.
QString save_failure(const WorkbookData& workbook, const QString& path) {
    try {
        save_xlsx(workbook, path);
    } catch (const EngineError& error) {
        EXPECT_EQ(error.operation(), QLatin1String("SaveAs"));
        return error.reason();
    }
    ADD_FAILURE() << "saved " << path.toStdString();
    return {};
}

class ReplacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        target_ = folder_.filePath(QStringLiteral("book.xlsx"));
        save_xlsx(sample_workbook(), target_);
        old_bytes_ = contents(target_);
    }
    QStringList files() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir folder_;
    QString target_;
    QByteArray old_bytes_;
};

TEST_F(ReplacementTest, AFailedSaveLeavesTheOldFileByteForByte) {
    struct Failure {
        WorkbookData workbook;
        const char* reason;
    };
    const Failure failures[] = {
        {one_sheet(QStringLiteral("a/b"), QStringLiteral("x")), "cannot add the sheet"},
        {one_sheet(QStringLiteral("Sheet1"), QString(40000, u'x')), "cell A1"},
        {WorkbookData{}, "has no sheet"},
    };
    for (const auto& failure : failures) {
        EXPECT_TRUE(save_failure(failure.workbook, folder_.filePath(QStringLiteral("book"))).contains(QLatin1String(failure.reason)))
            << failure.reason;
        EXPECT_EQ(contents(target_), old_bytes_) << failure.reason;
        EXPECT_EQ(files(), QStringList{QStringLiteral("book.xlsx")}) << failure.reason;
    }
}

TEST_F(ReplacementTest, ASaveReplacesTheOldFileWhole) {
    save_xlsx(one_sheet(QStringLiteral("新的"), QStringLiteral("new")), folder_.filePath(QStringLiteral("book")));
    EXPECT_NE(contents(target_), old_bytes_);
    EXPECT_EQ(files(), QStringList{QStringLiteral("book.xlsx")});
    const QJsonObject read = read_with_openpyxl(target_);
    EXPECT_EQ(read[u"sheets"].toArray(), QJsonArray{QStringLiteral("新的")});
    EXPECT_EQ(read[u"content"]["新的"][u"cells"][u"A1"][u"value"].toString(), QStringLiteral("new"));
}

TEST_F(ReplacementTest, RefusesTargetsThatCannotBeWritten) {
    write_file(folder_.filePath(QStringLiteral("plain")), "a file, not a folder");
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("taken.xlsx/inside")));
    const std::pair<QString, QString> cases[] = {
        {folder_.filePath(QStringLiteral("missing/book")),
         QStringLiteral("the folder %1 does not exist").arg(folder_.filePath(QStringLiteral("missing")))},
        {folder_.filePath(QStringLiteral("plain/book")),
         QStringLiteral("%1 is not a folder").arg(folder_.filePath(QStringLiteral("plain")))},
        {folder_.filePath(QStringLiteral("taken")),
         QStringLiteral("cannot replace %1: it is a folder").arg(folder_.filePath(QStringLiteral("taken.xlsx")))},
        // sysfs refuses new files to everyone, the superuser included.
        {QStringLiteral("/sys/book"), QStringLiteral("the folder /sys cannot be written")},
        {folder_.path() + u'/', QStringLiteral("the path %1/ names no file").arg(folder_.path())},
    };
    for (const auto& [path, reason] : cases) EXPECT_EQ(save_failure(sample_workbook(), path), reason) << path.toStdString();
    EXPECT_EQ(contents(target_), old_bytes_);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("book.xlsx"), QStringLiteral("plain")}));
}

int mode_of(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The Chinese reason of a refused save, or "saved".
QString chinese_outcome(const WorkbookData& workbook, const QString& path) {
    try {
        save_xlsx(workbook, path);
        return QStringLiteral("saved");
    } catch (const EngineError& error) {
        return error.chinese_reason();
    }
}

// The superuser may write any file, but a workbook without any write bit was made read-only on
// purpose: the save keeps it for every user.
TEST_F(ReplacementTest, AReadOnlyWorkbookIsKeptByteForByteForEveryUser) {
    ASSERT_EQ(::chmod(QFile::encodeName(target_).constData(), 0444), 0);
    const WorkbookData next = one_sheet(QStringLiteral("新的"), QStringLiteral("new"));
    EXPECT_EQ(save_failure(next, folder_.filePath(QStringLiteral("book"))),
              QStringLiteral("cannot replace %1: its user may not write it").arg(target_));
    EXPECT_EQ(chinese_outcome(next, folder_.filePath(QStringLiteral("book"))),
              QStringLiteral("无法保存文件 %1：文件是只读的").arg(target_));
    EXPECT_EQ(contents(target_), old_bytes_);
    EXPECT_EQ(mode_of(target_), 0444);
    EXPECT_EQ(files(), QStringList{QStringLiteral("book.xlsx")});

    // Made writable again, it is replaced.
    ASSERT_EQ(::chmod(QFile::encodeName(target_).constData(), 0644), 0);
    save_xlsx(next, folder_.filePath(QStringLiteral("book")));
    EXPECT_NE(contents(target_), old_bytes_);
}

// A workbook made read-only while its new version was being written is kept too: the commit
// checks the target again just before the rename.
TEST_F(ReplacementTest, AWorkbookMadeReadOnlyDuringTheWriteIsKept) {
    {
        platform::FileReplacement file(target_);
        file.write_all("the new version");
        ASSERT_EQ(::chmod(QFile::encodeName(target_).constData(), 0444), 0);
        try {
            file.commit();
            ADD_FAILURE() << "replaced";
        } catch (const platform::FileError& error) {
            EXPECT_EQ(error.step(), platform::FileStep::replace);
            EXPECT_EQ(error.path(), target_);
            EXPECT_EQ(error.reason(), QStringLiteral("文件是只读的"));
        }
    }
    EXPECT_EQ(contents(target_), old_bytes_);
    EXPECT_EQ(mode_of(target_), 0444);
    EXPECT_EQ(files(), QStringList{QStringLiteral("book.xlsx")});
}

// The state a refused or finished save leaves: "saved" with the new workbook, or the reason with
// the file as it was, mode included.
void expect_save_outcome(const QString& file, const QString& outcome) {
    const QByteArray before = contents(file);
    const int mode = mode_of(file);
    const QString said = chinese_outcome(one_sheet(QStringLiteral("新的"), QStringLiteral("new")), file);
    EXPECT_EQ(said, outcome.contains(QLatin1String("%1")) ? outcome.arg(file) : outcome);
    if (said == QLatin1String("saved")) {
        EXPECT_EQ(read_with_openpyxl(file)[u"sheets"].toArray(), QJsonArray{QStringLiteral("新的")});
    } else {
        EXPECT_EQ(contents(file), before);
        EXPECT_EQ(mode_of(file), mode);
    }
    EXPECT_TRUE(QDir(QFileInfo(file).path()).entryList({QStringLiteral(".tavrin-*")}, QDir::Files | QDir::Hidden).isEmpty());
}

constexpr char foreign_workbook_variable[] = "TAVRIN_TEST_FOREIGN_WORKBOOK";

// As an ordinary user in a folder the user may write: the rename would succeed, the save refuses
// a file the user may not write. The superuser sets up a workbook of its own in a folder of the
// user's and runs the test again as that user.
TEST(ReplacementAsOrdinaryUser, AFileItsUserMayNotWriteIsKeptAndAWritableOneReplaced) {
    if (runs_as_superuser()) {
        QTemporaryDir base;
        ASSERT_TRUE(base.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
        const QString folder = base.filePath(QStringLiteral("英语题"));
        ASSERT_TRUE(QDir().mkdir(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), ordinary_user_id(), ordinary_group_id()), 0);
        const QString foreign = folder + QStringLiteral("/别人的.xlsx");
        save_xlsx(sample_workbook(), foreign);
        const QByteArray before = contents(foreign);
        expect_passes_as_ordinary_user({QString::fromLatin1(foreign_workbook_variable) + u'=' + foreign});
        EXPECT_EQ(contents(foreign), before);
        return;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct OwnFile {
        const char* name;
        int mode;
        const char* outcome;   // "%1" stands for the file
    };
    const OwnFile own_files[] = {{"只读", 0444, "无法保存文件 %1：文件是只读的"}, {"可写", 0644, "saved"}};
    for (const OwnFile& own : own_files) {
        SCOPED_TRACE(own.name);
        const QString file = folder.filePath(QString::fromUtf8(own.name) + QStringLiteral(".xlsx"));
        save_xlsx(sample_workbook(), file);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(own.mode)), 0);
        expect_save_outcome(file, QString::fromUtf8(own.outcome));
    }
    if (const QString foreign = qEnvironmentVariable(foreign_workbook_variable); !foreign.isEmpty()) {
        SCOPED_TRACE("别人的");
        expect_save_outcome(foreign, QStringLiteral("无法保存文件 %1：没有写入权限"));
    }
}

// A process id that no running process has: a child that has ended and been waited for.
pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A writer killed in the middle of its save, as a power cut or SIGKILL leaves it.
void kill_a_writer_during_its_save(const QString& target) {
    const pid_t child = ::fork();
    if (child == 0) {
        platform::FileReplacement file(target);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

void age(const QString& path, int seconds) {
    const time_t then = ::time(nullptr) - seconds;
    const utimbuf times{then, then};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

TEST_F(ReplacementTest, ASaveRemovesTheTemporaryFilesOfInterruptedSavesAndNothingElse) {
    kill_a_writer_during_its_save(target_);
    // The next killed writer removes the first one's leftover before it leaves its own.
    kill_a_writer_during_its_save(target_);
    ASSERT_EQ(files().filter(QStringLiteral(".tavrin-")).size(), 1);
    const QString dead = QString::number(ended_process());
    const QString own = QString::number(::getpid());
    // {dead} and {own} stand for a process that has ended and for this one.
    const auto named = [&](const char* pattern) {
        return QString::fromLatin1(pattern).replace(QStringLiteral("{dead}"), dead).replace(QStringLiteral("{own}"), own);
    };
    const QStringList stale = {named(".tavrin-{dead}-0123456789abcdef.tmp"), named(".tavrin-{own}-fedcba9876543210.tmp")};
    const QStringList kept = {
        named(".tavrin-{dead}-0123456789abcdef.tmp.keep"),   // a longer name
        named(".tavrin-{dead}-0123456789ABCDEF.tmp"),        // another spelling
        named("tavrin-{dead}-0123456789abcdef.tmp"),         // not hidden
        named(".tavrin-{dead}-0123456789abcde.tmp"),         // one digit short
        named(".book.xlsx.0123456789abcdef.tmp"),            // a name of another writer
        named(".tavrin-1-0123456789abcdef.tmp"),             // its writer still runs
        named(".tavrin-{own}-aaaaaaaaaaaaaaaa.tmp"),         // this process's, made just now
    };
    const QString folder_named_so = named(".tavrin-{dead}-1111111111111111.tmp");
    for (const QString& name : stale + kept) write_file(folder_.filePath(name), "left over");
    age(folder_.filePath(stale[1]), 3600);
    ASSERT_TRUE(QDir(folder_.path()).mkdir(folder_named_so));   // a folder, not a file

    save_xlsx(one_sheet(QStringLiteral("新的"), QStringLiteral("new")), target_);

    QStringList expected = kept;
    expected << QStringLiteral("book.xlsx");
    expected.sort();
    QStringList left = files();
    left.sort();
    EXPECT_EQ(left.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_TRUE(QFileInfo(folder_.filePath(folder_named_so)).isDir());
    EXPECT_EQ(read_with_openpyxl(target_)[u"sheets"].toArray(), QJsonArray{QStringLiteral("新的")});
}

TEST_F(ReplacementTest, AWorkbookNameOfTheFileSystemsWholeLengthIsSaved) {
    const QString name = QString(83, u'单') + u'x';   // 250 bytes, 255 with ".xlsx"
    ASSERT_EQ(QFile::encodeName(name + QStringLiteral(".xlsx")).size(), 255);
    const QString saved = save_xlsx(one_sheet(QStringLiteral("长名"), QStringLiteral("long")), folder_.filePath(name));
    EXPECT_EQ(QFileInfo(saved).fileName(), name + QStringLiteral(".xlsx"));
    EXPECT_EQ(read_with_openpyxl(saved)[u"content"][QStringLiteral("长名")][u"cells"][u"A1"][u"value"].toString(), QStringLiteral("long"));
    EXPECT_EQ(files().filter(QStringLiteral(".tavrin-")), QStringList{});
}

}  // namespace
}  // namespace spreadsheet
