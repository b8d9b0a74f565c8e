// A first and a second start on fresh folders: settings file, output folder, version marker,
// welcome picture, status box and opening cue.

#include "recorded_messages.h"
#include "started_shell.h"

#include "settings_file.h"
#include "settings_serialisation.h"
#include "version_marker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRadioButton>

namespace {

const QByteArray default_settings_line =
    R"({"jingyin": 0, "zihao_xialakuang_tixing": 1, "putongtixing_column_width": "43", "putongtixing_row_height": "24.8", "print_preview": 0, "yilin_ban": 1, "renjiao_pep_ban": 0})";

// UTF-8, every line ended by CR LF.
const QByteArray marker_bytes(
    "更新日志：\r\n"
    "1.人教版（PEP）单词部分3-6年级全部更新完毕\r\n"
    "2.修正了切换出版社后题型按钮排序不正确的bug\r\n");

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int count_of(const std::vector<QString>& cues, const QString& file) {
    return static_cast<int>(std::count(cues.begin(), cues.end(), file));
}

int started_count(const platform::CuePlayer& cues, const QString& file) {
    return static_cast<int>(std::count_if(cues.started().begin(), cues.started().end(),
                                          [&](const platform::StartedCue& cue) { return cue.file_name == file; }));
}

class StartupSequenceTest : public testing::Test {
protected:
    ShellTestFolders test;
    RecordedMessages messages;
};

TEST_F(StartupSequenceTest, FirstStartWritesDefaultsMarkerAndOutputFolderAndShowsTheWelcome) {
    ASSERT_FALSE(QFileInfo::exists(test.folders().output_folder));
    auto shell = start_shell(test);
    app::MainWindow& window = shell->main_window();

    EXPECT_TRUE(shell->first_run());
    EXPECT_TRUE(QFileInfo(test.folders().output_folder).isDir());
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
    EXPECT_EQ(test.settings_bytes().size(), 172);
    EXPECT_EQ(file_bytes(test.marker_file()), marker_bytes);

    const QImage welcome(test.folders().data_file(QStringLiteral("welcome.png")));
    const QList<QImage> shown = window.preview_pane().pictures();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().size(), welcome.size());
    EXPECT_EQ(shown.front().convertToFormat(QImage::Format_ARGB32), welcome.convertToFormat(QImage::Format_ARGB32));

    EXPECT_EQ(window.status_box().toPlainText(), QStringLiteral("版本：v1.0.1\n更新时间：2021年4月11日"));
    EXPECT_EQ(window.state().options.var_jiaocai_banben, QStringLiteral("译林版"));
    EXPECT_TRUE(control<QRadioButton>(window, QStringLiteral("rdb_yilin")).isChecked());
    EXPECT_FALSE(control<QRadioButton>(window, QStringLiteral("rdb_renjiao")).isChecked());
    EXPECT_EQ(window.state().sizes.putongtixing_column_width, QStringLiteral("43"));
    EXPECT_EQ(window.state().sizes.putongtixing_row_height, QStringLiteral("24.8"));
    EXPECT_EQ(count_of(shell->cues().requested(), QStringLiteral("open.wav")), 1);
    EXPECT_EQ(started_count(shell->cues(), QStringLiteral("open.wav")), 1);
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(StartupSequenceTest, SecondStartKeepsTheStoredSettingsAndShowsNoWelcome) {
    start_shell(test);
    settings::settings_update(test.settings_file(), {{settings::keys::putongtixing_column_width, "50"},
                                                     {settings::keys::putongtixing_row_height, "30.5"}});
    const QByteArray stored = test.settings_bytes();

    auto shell = start_shell(test);
    app::MainWindow& window = shell->main_window();
    EXPECT_FALSE(shell->first_run());
    EXPECT_EQ(test.settings_bytes(), stored);
    EXPECT_TRUE(window.preview_pane().pictures().isEmpty());
    EXPECT_TRUE(window.preview_pane().toPlainText().isEmpty());
    EXPECT_EQ(window.state().sizes.putongtixing_column_width, QStringLiteral("50"));
    EXPECT_EQ(window.state().sizes.putongtixing_row_height, QStringLiteral("30.5"));
    EXPECT_EQ(file_bytes(test.marker_file()), marker_bytes);
}

TEST_F(StartupSequenceTest, DeletedMarkerMakesTheNextStartAFirstRunThatResetsTheSettings) {
    start_shell(test);
    settings::settings_update(test.settings_file(), {{settings::keys::jingyin, 1},
                                                     {settings::keys::putongtixing_column_width, "50"},
                                                     {settings::keys::yilin_ban, 0},
                                                     {settings::keys::renjiao_pep_ban, 1}});
    ASSERT_TRUE(QFile::remove(test.marker_file()));

    auto shell = start_shell(test);
    EXPECT_TRUE(shell->first_run());
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
    EXPECT_EQ(shell->main_window().state().sizes.putongtixing_column_width, QStringLiteral("43"));
    EXPECT_EQ(shell->main_window().state().options.var_jingyin, 0);
    EXPECT_EQ(shell->main_window().state().options.var_jiaocai_banben, QStringLiteral("译林版"));
    EXPECT_EQ(shell->main_window().preview_pane().pictures().size(), 1);
    EXPECT_EQ(file_bytes(test.marker_file()), marker_bytes);
}

TEST_F(StartupSequenceTest, AFolderInPlaceOfTheMarkerIsNoMarker) {
    ASSERT_TRUE(QDir().mkpath(test.marker_file()));
    auto shell = start_shell(test);
    EXPECT_TRUE(shell->first_run());
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
    EXPECT_EQ(shell->main_window().preview_pane().pictures().size(), 1);
}

TEST_F(StartupSequenceTest, CorruptSettingsFileIsResetAndSaysSoInTheFirstStatusLine) {
    start_shell(test);
    test.write_settings_bytes(R"({"jingyin": 1, "putongtixing_column_width": )");

    auto shell = start_shell(test);
    EXPECT_FALSE(shell->first_run());
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
    EXPECT_EQ(shell->main_window().status_box().toPlainText(),
              shell::settings_reset_notice + QStringLiteral("\n版本：v1.0.1\n更新时间：2021年4月11日"));
    EXPECT_EQ(shell->main_window().state().sizes.putongtixing_row_height, QStringLiteral("24.8"));
    EXPECT_EQ(shell->main_window().state().options.var_jingyin, 0);
}

TEST_F(StartupSequenceTest, SettingsFileLackingAKeyIsResetLikeACorruptOne) {
    start_shell(test);
    test.write_settings_bytes(R"({"jingyin": 1, "putongtixing_column_width": "50", "putongtixing_row_height": "30"})");

    auto shell = start_shell(test);
    EXPECT_EQ(test.settings_bytes(), default_settings_line);
    EXPECT_TRUE(shell->main_window().status_box().toPlainText().startsWith(shell::settings_reset_notice + u'\n'));
    EXPECT_EQ(shell->main_window().state().sizes.putongtixing_column_width, QStringLiteral("43"));
}

TEST_F(StartupSequenceTest, AnExistingOutputFolderAndItsFilesStayAsTheyWere) {
    ASSERT_TRUE(QDir().mkpath(test.folders().output_folder));
    QFile earlier(test.output_file(QStringLiteral("earlier.xlsx")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("kept");
    earlier.close();

    start_shell(test);
    EXPECT_EQ(file_bytes(test.output_file(QStringLiteral("earlier.xlsx"))), QByteArray("kept"));
    EXPECT_EQ(QDir(test.folders().output_folder).entryList(QDir::Files).size(), 2);
}

}  // namespace
