// Intermediate files the system refuses: the super build stops, keeps the queue and says which file
// and why in the words every other file failure uses, never in the system's English.

#include "super_fixture.h"

#include "file_size_limit.h"
#include "ordinary_user.h"
#include "scoped_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

#include <memory>
#include <optional>

namespace {

enum class Fault { full_disk, read_only_disk, file_size_limit, missing_folder, file_for_folder, folder_for_file, no_permission };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* failed;   // what could not be done with 超级出题.txt
    const char* reason;
    bool as_ordinary_user = false;   // the superuser would pass the check
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class IntermediateFileFault : public SuperFixture, public testing::WithParamInterface<FaultCase> {
protected:
    // The folder the build writes into; a fault is made in or over it.
    QString folder() const { return output.filePath(QStringLiteral("英语题")); }

    std::optional<QString> make_fault(Fault fault) {
        const QDir out(output.path());
        switch (fault) {
        case Fault::full_disk:
        case Fault::read_only_disk:
            out.mkdir(QStringLiteral("英语题"));
            tmpfs_ = std::make_unique<ScopedTmpfs>(folder(), 64 * 1024);
            if (!tmpfs_->mounted()) return tmpfs_->why_not();
            if (fault == Fault::full_disk) tmpfs_->fill();
            else if (!tmpfs_->make_read_only()) return QStringLiteral("the tmpfs could not be made read-only");
            return std::nullopt;
        case Fault::file_size_limit:
            out.mkdir(QStringLiteral("英语题"));
            limit_ = std::make_unique<FileSizeLimit>(20);   // ten items take more
            return std::nullopt;
        case Fault::missing_folder: return std::nullopt;
        case Fault::file_for_folder: {
            QFile file(folder());
            if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write the file in the way");
            state.output_folder = folder() + QStringLiteral("/inner");
            return std::nullopt;
        }
        case Fault::folder_for_file:
            out.mkpath(QStringLiteral("英语题/超级出题.txt/kept"));
            return std::nullopt;
        case Fault::no_permission:
            out.mkdir(QStringLiteral("英语题"));
            ::chmod(QFile::encodeName(folder()).constData(), 0555);
            return std::nullopt;
        }
        return std::nullopt;
    }

    void TearDown() override {
        limit_.reset();
        ::chmod(QFile::encodeName(folder()).constData(), 0755);
        tmpfs_.reset();
    }

    std::unique_ptr<ScopedTmpfs> tmpfs_;
    std::unique_ptr<FileSizeLimit> limit_;
};

TEST_P(IntermediateFileFault, StopsTheBuildAndNamesTheFileAndTheReasonInChinese) {
    if (GetParam().as_ordinary_user && runs_as_superuser()) return expect_passes_as_ordinary_user();
    state.output_folder = folder();
    if (const auto why_not = make_fault(GetParam().fault)) GTEST_SKIP() << why_not->toStdString();
    queue("grade_1_up_unit_3");
    const QString listing = pane.toPlainText();

    build();
    limit_.reset();

    const QString file = state.output_folder + QStringLiteral("/超级出题.txt");
    EXPECT_EQ(display.status, QStringLiteral("生成失败：%1 %2：%3")
                                  .arg(QString::fromUtf8(GetParam().failed), file, QString::fromUtf8(GetParam().reason)))
        << display.status.toStdString();
    const QString reason = display.status.section(QStringLiteral("："), -1);
    EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << "the system's own words";
    EXPECT_EQ(state.queue.super_chuti_list, QStringList{"super_grade_1_up_unit_3"});
    EXPECT_EQ(pane.toPlainText(), listing);
    EXPECT_FALSE(QFile::exists(state.output_folder + QStringLiteral("/超级出题_答案.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, IntermediateFileFault,
    testing::Values(FaultCase{"FullDisk", Fault::full_disk, "无法写入", "磁盘空间已满"},
                    FaultCase{"ReadOnlyDisk", Fault::read_only_disk, "无法写入", "磁盘是只读的"},
                    FaultCase{"InjectedWriteError", Fault::file_size_limit, "无法写入", "文件超出允许的大小"},
                    FaultCase{"MissingFolder", Fault::missing_folder, "无法写入", "文件夹不存在"},
                    FaultCase{"FileInPlaceOfTheFolder", Fault::file_for_folder, "无法写入", "路径中有一个同名文件挡住了文件夹"},
                    FaultCase{"FolderInPlaceOfTheFile", Fault::folder_for_file, "无法删除上次留下的", "已有同名文件夹"},
                    FaultCase{"NoPermission", Fault::no_permission, "无法写入", "没有写入权限", true}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// Bytes that are no GB18030 text, put in place of what the contributors wrote.
TEST_F(IntermediateFileFault, AFileThatIsNoGb18030TextIsNamedInChinese) {
    state.output_folder = output.path();
    after_contributors = [this](int) {
        QFile file(output.filePath(QStringLiteral("超级出题.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\x81\n");
    };
    queue("grade_1_up_unit_3");
    build();
    EXPECT_EQ(display.status, QStringLiteral("生成失败：无法读取 %1：内容不是 GB18030 编码的文字")
                                  .arg(output.filePath(QStringLiteral("超级出题.txt"))));
    EXPECT_EQ(state.queue.super_chuti_list, QStringList{"super_grade_1_up_unit_3"});
}

}  // namespace
