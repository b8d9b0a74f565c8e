// A setting that cannot be stored: the earlier file stays byte for byte, the choice holds for
// this run, and the status box says in one line that it was not saved and why.

#include "handler_fixture.h"

#include "file_size_limit.h"
#include "ordinary_user.h"
#include "scoped_tmpfs.h"

#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>

#include <sys/stat.h>

#include <memory>
#include <optional>

namespace {

enum class Fault { full_disk, file_size_limit, read_only_disk, read_only_folder, read_only_file };

struct FaultCase {
    const char* name;
    Fault fault;
    const char* reason;   // what the status line says after "设置未能保存（仅本次有效）："
    bool as_ordinary_user = false;   // the superuser would pass the check
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SettingsWriteFailure : public HandlerTest, public testing::WithParamInterface<FaultCase> {
protected:
    QString data_folder() const { return test.folders().data_folder(); }

    // Puts the data folder on a small tmpfs holding only the settings file as it stood.
    bool move_settings_onto_tmpfs(const QByteArray& earlier) {
        tmpfs_ = std::make_unique<ScopedTmpfs>(data_folder(), 64 * 1024);
        if (!tmpfs_->mounted()) return false;
        test.write_settings_bytes(earlier);
        return true;
    }

    // Sets the fault up; a message when this machine cannot make it.
    std::optional<QString> make_fault(Fault fault, const QByteArray& earlier) {
        switch (fault) {
        case Fault::full_disk:
            if (!move_settings_onto_tmpfs(earlier)) return tmpfs_->why_not();
            tmpfs_->fill();
            return std::nullopt;
        case Fault::read_only_disk:
            if (!move_settings_onto_tmpfs(earlier)) return tmpfs_->why_not();
            if (!tmpfs_->make_read_only()) return QStringLiteral("the tmpfs could not be made read-only");
            return std::nullopt;
        case Fault::file_size_limit:
            limit_ = std::make_unique<FileSizeLimit>(100);   // the file is 172 bytes
            return std::nullopt;
        case Fault::read_only_file:   // read-only for every user, the superuser included
            ::chmod(QFile::encodeName(test.settings_file()).constData(), 0444);
            return std::nullopt;
        case Fault::read_only_folder:
            ::chmod(QFile::encodeName(data_folder()).constData(), 0555);
            return std::nullopt;
        }
        return std::nullopt;
    }

    void TearDown() override {
        limit_.reset();
        ::chmod(QFile::encodeName(data_folder()).constData(), 0755);
        ::chmod(QFile::encodeName(test.settings_file()).constData(), 0644);
        tmpfs_.reset();
        HandlerTest::TearDown();
    }

    QStringList temporary_files() const {
        return QDir(data_folder()).entryList({QStringLiteral(".tavrin-*")}, QDir::Files | QDir::Hidden);
    }

    std::unique_ptr<ScopedTmpfs> tmpfs_;
    std::unique_ptr<FileSizeLimit> limit_;
};

TEST_P(SettingsWriteFailure, KeepsTheEarlierFileAndTheChoiceAndSaysWhy) {
    if (GetParam().as_ordinary_user && runs_as_superuser()) return expect_passes_as_ordinary_user();
    const QByteArray earlier = test.settings_bytes();
    ASSERT_EQ(earlier.size(), 172);
    if (const auto why_not = make_fault(GetParam().fault, earlier)) GTEST_SKIP() << why_not->toStdString();

    click("jingyin");
    limit_.reset();

    EXPECT_EQ(test.settings_bytes(), earlier);
    EXPECT_TRUE(temporary_files().isEmpty()) << temporary_files().join(u' ').toStdString();
    EXPECT_EQ(options().var_jingyin, 1);
    EXPECT_TRUE(button("jingyin").isChecked());
    EXPECT_EQ(window().status_box().toPlainText(),
              QStringLiteral("设置未能保存（仅本次有效）：") + QString::fromUtf8(GetParam().reason));

    // The choice holds: a cue that obeys 静音 stays silent.
    mark_cues();
    click("daan");
    EXPECT_TRUE(cues_started().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsWriteFailure,
    testing::Values(FaultCase{"FullDisk", Fault::full_disk, "磁盘空间已满"},
                    FaultCase{"InjectedWriteError", Fault::file_size_limit, "文件超出允许的大小"},
                    FaultCase{"ReadOnlyDisk", Fault::read_only_disk, "磁盘是只读的"},
                    FaultCase{"ReadOnlyFolder", Fault::read_only_folder, "没有写入权限", true},
                    FaultCase{"ReadOnlyFile", Fault::read_only_file, "文件是只读的"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST_F(HandlerTest, ASettingsFileGoneSinceStartIsNotRecreatedAndTheBoxSaysSo) {
    ASSERT_TRUE(QFile::remove(test.settings_file()));
    click("print_preview");
    messages.forget();
    EXPECT_EQ(options().var_print_preview, 1);
    EXPECT_FALSE(QFile::exists(test.settings_file()));
    EXPECT_EQ(window().status_box().toPlainText(),
              QStringLiteral("设置未能保存（仅本次有效）：找不到设置文件 系统文件/shezhi.json"));
}

TEST_F(HandlerTest, AStoredSettingWritesNoFailureLine) {
    const QString before = window().status_box().toPlainText();
    click("jingyin");
    EXPECT_EQ(window().status_box().toPlainText(), before);
}

}  // namespace
