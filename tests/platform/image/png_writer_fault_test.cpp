// The preview file refused by the system: the failure names the file and the reason in the words
// of every other file failure, and leaves no partial or temporary file behind.

#include "image/png_writer.h"

#include "file_size_limit.h"
#include "ordinary_user.h"
#include "scoped_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

enum class Fault { full_disk, read_only_disk, file_size_limit, read_only_file, folder_at_the_name, no_permission };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* reason;
    const char* left;   // the folder's one entry afterwards, or null when it stays empty
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// A picture of noise, so that its PNG takes far more than the few bytes some faults allow.
QImage noise() {
    QImage picture(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, 0xff000000u | QRgb((x * 7919 + y * 104729) * 2654435761u));
    return picture;
}

// The writer's outcome: "written" or the text of its failure.
QString outcome(const QString& file) {
    try {
        platform::write_png_quickly(noise(), file);
        return QStringLiteral("written");
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
}

class PngWriterFault : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(base_.path()).constData(), 0755), 0);   // the ordinary user passes
        ASSERT_TRUE(QDir().mkdir(folder()));
    }
    void TearDown() override {
        limit_.reset();
        ::chmod(QFile::encodeName(folder()).constData(), 0755);
        tmpfs_.reset();
    }
    QString folder() const { return base_.filePath(QStringLiteral("英语题")); }
    QString file() const { return folder() + QStringLiteral("/yulan.png"); }

    std::optional<QString> make_fault(Fault fault) {
        switch (fault) {
        case Fault::full_disk:
        case Fault::read_only_disk:
            tmpfs_ = std::make_unique<ScopedTmpfs>(folder(), 64 * 1024);
            if (!tmpfs_->mounted()) return tmpfs_->why_not();
            if (fault == Fault::read_only_disk) {
                if (!tmpfs_->make_read_only()) return QStringLiteral("the tmpfs could not be made read-only");
            } else {
                tmpfs_->fill();
            }
            return std::nullopt;
        case Fault::file_size_limit:
            limit_ = std::make_unique<FileSizeLimit>(100);
            return std::nullopt;
        case Fault::read_only_file: {
            QFile kept(file());
            if (!kept.open(QIODevice::WriteOnly) || kept.write("kept") != 4) return QStringLiteral("cannot write the old file");
            kept.close();
            ::chmod(QFile::encodeName(file()).constData(), 0444);   // read-only for every user, root included
            return std::nullopt;
        }
        case Fault::folder_at_the_name:
            QDir().mkpath(file() + QStringLiteral("/kept"));
            return std::nullopt;
        case Fault::no_permission:
            ::chown(QFile::encodeName(folder()).constData(), ordinary_user_id(), ordinary_group_id());
            ::chmod(QFile::encodeName(folder()).constData(), 0555);
            return std::nullopt;
        }
        return std::nullopt;
    }

    QTemporaryDir base_;
    std::unique_ptr<ScopedTmpfs> tmpfs_;
    std::unique_ptr<FileSizeLimit> limit_;
};

TEST_P(PngWriterFault, NamesTheFileAndTheReasonAndLeavesNothingBehind) {
    const FaultCase& c = GetParam();
    // Only a folder's permission needs an ordinary user: root writes into any folder.
    if (c.fault == Fault::no_permission && runs_as_superuser()) return expect_passes_as_ordinary_user();
    if (const auto why_not = make_fault(c.fault)) GTEST_SKIP() << why_not->toStdString();

    const QString said = outcome(file());
    limit_.reset();

    EXPECT_EQ(said, QStringLiteral("无法写入 %1：%2").arg(file(), QString::fromUtf8(c.reason)));
    QStringList left = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.removeAll(QStringLiteral("filler"));
    EXPECT_EQ(left, c.left ? QStringList{QString::fromLatin1(c.left)} : QStringList()) << "no temporary file";
    if (c.fault == Fault::read_only_file) {
        QFile kept(file());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PngWriterFault,
    testing::Values(FaultCase{"FullDisk", Fault::full_disk, "磁盘空间已满", nullptr},
                    FaultCase{"ReadOnlyDisk", Fault::read_only_disk, "磁盘是只读的", nullptr},
                    FaultCase{"InjectedWriteError", Fault::file_size_limit, "文件超出允许的大小", nullptr},
                    FaultCase{"ReadOnlyFile", Fault::read_only_file, "文件是只读的", "yulan.png"},
                    FaultCase{"FolderAtTheName", Fault::folder_at_the_name, "已有同名文件夹", "yulan.png"},
                    FaultCase{"FolderWithoutWritePermission", Fault::no_permission, "没有写入权限", nullptr}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

}  // namespace
