// Start-up with a hostile settings file, with defaults that cannot be written and with an output
// folder that cannot be created: defaults and a notice at the head of the status box, no crash,
// and the teacher's settings kept whenever the file itself is usable.

#include "recorded_messages.h"
#include "started_shell.h"

#include "file_size_limit.h"

#include "settings_file.h"
#include "version_marker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>

namespace {

const QByteArray default_settings_line =
    R"({"jingyin": 0, "zihao_xialakuang_tixing": 1, "putongtixing_column_width": "43", "putongtixing_row_height": "24.8", "print_preview": 0, "yilin_ban": 1, "renjiao_pep_ban": 0})";

const QString version_lines = QStringLiteral("版本：v1.0.1\n更新时间：2021年4月11日");

QByteArray nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

struct HostileSettings {
    const char* name;
    QByteArray content;
};

void PrintTo(const HostileSettings& c, std::ostream* os) { *os << c.name; }

class HostileSettingsAtStart : public testing::TestWithParam<HostileSettings> {
protected:
    ShellTestFolders test;
    RecordedMessages messages;
};

TEST_P(HostileSettingsAtStart, StartsWithTheDefaultsAndSaysSoFirst) {
    start_shell(test);
    test.write_settings_bytes(GetParam().content);

    auto shell = start_shell(test);
    EXPECT_FALSE(shell->first_run());
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
    EXPECT_EQ(shell->main_window().status_box().toPlainText(), shell::settings_reset_notice + u'\n' + version_lines);
    EXPECT_EQ(shell->main_window().state().sizes.putongtixing_column_width, QStringLiteral("43"));

    // The next change is stored as usual.
    settings::settings_update(test.settings_file(), {{settings::keys::jingyin, 1}});
    EXPECT_TRUE(test.settings_bytes().startsWith(R"({"jingyin": 1, )"));
}

const QByteArray seven_keys_then = default_settings_line.chopped(1) + R"(, "pad": )";

INSTANTIATE_TEST_SUITE_P(
    Table, HostileSettingsAtStart,
    testing::Values(
        HostileSettings{"DeepMemberFirst", R"({"pad": )" + nested(100000) + ", " + default_settings_line.mid(1)},
        HostileSettings{"DeepMemberLast", seven_keys_then + nested(30000) + "}"},
        HostileSettings{"HundredThousandMembers", [] {
                            QByteArray text = default_settings_line.chopped(1);
                            for (int i = 0; i < 100000; ++i) text += ", \"k" + QByteArray::number(i) + "\": 0";
                            return text + "}";
                        }()},
        HostileSettings{"MegabyteColumnWidth", R"({"putongtixing_column_width": ")" + QByteArray(1 << 20, '4') +
                                                   "\", " + default_settings_line.mid(1)}),
    [](const testing::TestParamInfo<HostileSettings>& info) { return info.param.name; });

class StartupFaultTest : public testing::Test {
protected:
    QString status(app::ProgramStartup& shell) { return shell.main_window().status_box().toPlainText(); }

    ShellTestFolders test;
    RecordedMessages messages;
};

TEST_F(StartupFaultTest, DefaultsThatCannotBeWrittenOverAnUnusableFileAreUsedAndTheNoticeSaysSo) {
    start_shell(test);
    test.write_settings_bytes(R"({"jingyin": 1, )");
    std::unique_ptr<app::ProgramStartup> shell;
    {
        FileSizeLimit limit(100);   // the default file is 172 bytes
        shell = start_shell(test);
    }
    EXPECT_EQ(test.settings_bytes(), QByteArray(R"({"jingyin": 1, )"));
    EXPECT_EQ(status(*shell), QStringLiteral("设置文件无法读取，本次使用默认设置（无法写入：文件超出允许的大小）。\n") + version_lines);
    EXPECT_EQ(shell->main_window().state().options.var_jingyin, 0);
}

TEST_F(StartupFaultTest, AnOutputFolderThatCannotBeCreatedIsNamedAndTheSettingsAreNotResetAgain) {
    const QString output = test.folders().output_folder;
    {
        QFile blocker(output);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.write("a file where the folder belongs");
    }
    const QString notice = QStringLiteral("无法创建文件夹 %1：已有同名文件").arg(output);

    auto first = start_shell(test);
    EXPECT_TRUE(first->first_run());
    EXPECT_EQ(status(*first), notice + u'\n' + version_lines);
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
    first.reset();

    settings::settings_update(test.settings_file(), {{settings::keys::jingyin, 1}, {settings::keys::putongtixing_column_width, "50"}});
    const QByteArray chosen = test.settings_bytes();
    auto second = start_shell(test);
    EXPECT_FALSE(second->first_run());
    EXPECT_EQ(status(*second), notice + u'\n' + version_lines);
    EXPECT_EQ(test.settings_bytes(), chosen);
    EXPECT_EQ(second->main_window().state().options.var_jingyin, 1);
    EXPECT_EQ(second->main_window().state().sizes.putongtixing_column_width, QStringLiteral("50"));
    second.reset();

    // Once the folder can be made, the marker moves there and the settings still stand.
    ASSERT_TRUE(QFile::remove(output));
    auto third = start_shell(test);
    EXPECT_FALSE(third->first_run());
    EXPECT_EQ(status(*third), version_lines);
    EXPECT_TRUE(QFileInfo(output).isDir());
    EXPECT_TRUE(QFileInfo(test.marker_file()).isFile());
    EXPECT_FALSE(QFileInfo::exists(QDir(test.folders().data_folder()).filePath(shell::version_marker_name())));
    EXPECT_EQ(test.settings_bytes(), chosen);
    third.reset();

    // From here on, deleting the marker makes a first run again.
    ASSERT_TRUE(QFile::remove(test.marker_file()));
    auto fourth = start_shell(test);
    EXPECT_TRUE(fourth->first_run());
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
}

}  // namespace
