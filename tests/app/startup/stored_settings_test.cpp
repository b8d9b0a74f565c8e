// A second start applies the stored mute, print preview and edition without running their
// handlers: no cue but the opening one, no box, no write but the edition's own: a stored
// 人教版（PEP） writes its two keys again, so a file holding both editions is set right at once.

#include "recorded_messages.h"
#include "started_shell.h"

#include "settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <QCheckBox>
#include <QRadioButton>

namespace {

struct StoredCase {
    const char* what;
    int jingyin;
    int print_preview;
    int yilin_ban;
    int renjiao_pep_ban;
    const char* edition;
    int yilin_ban_after;   // what the file holds after the start
};

const StoredCase stored_cases[] = {
    {"defaults", 0, 0, 1, 0, "译林版", 1},
    {"muted", 1, 0, 1, 0, "译林版", 1},
    {"print preview", 0, 1, 1, 0, "译林版", 1},
    {"both on", 1, 1, 1, 0, "译林版", 1},
    {"PEP", 0, 0, 0, 1, "人教版（PEP）", 0},
    {"both editions: PEP wins", 0, 0, 1, 1, "人教版（PEP）", 0},
    {"no edition: Yilin", 0, 0, 0, 0, "译林版", 0},
};

void PrintTo(const StoredCase& stored, std::ostream* out) { *out << stored.what; }

class StoredSettingsTest : public testing::TestWithParam<StoredCase> {
protected:
    ShellTestFolders test;
    RecordedMessages messages;
};

TEST_P(StoredSettingsTest, AppliesTheStoredValuesAndOnlyThem) {
    const StoredCase& stored = GetParam();
    start_shell(test);
    ASSERT_EQ(settings::settings_update(test.settings_file(), {{settings::keys::jingyin, stored.jingyin},
                                                               {settings::keys::print_preview, stored.print_preview},
                                                               {settings::keys::yilin_ban, stored.yilin_ban},
                                                               {settings::keys::renjiao_pep_ban, stored.renjiao_pep_ban}}),
              settings::SettingsStatus::ok);
    QByteArray expected_after = test.settings_bytes();
    if (stored.yilin_ban_after != stored.yilin_ban)
        expected_after.replace(QByteArray(R"("yilin_ban": )") + QByteArray::number(stored.yilin_ban),
                               QByteArray(R"("yilin_ban": )") + QByteArray::number(stored.yilin_ban_after));

    auto shell = start_shell(test);
    app::MainWindow& window = shell->main_window();
    const worksheet::GenerationOptions& options = window.state().options;
    const QString edition = QString::fromUtf8(stored.edition);

    EXPECT_EQ(control<QCheckBox>(window, QStringLiteral("jingyin")).isChecked(), stored.jingyin == 1);
    EXPECT_EQ(options.var_jingyin, stored.jingyin);
    EXPECT_EQ(control<QCheckBox>(window, QStringLiteral("print_preview")).isChecked(), stored.print_preview == 1);
    EXPECT_EQ(options.var_print_preview, stored.print_preview);
    EXPECT_EQ(options.var_jiaocai_banben, edition);
    EXPECT_EQ(control<QRadioButton>(window, QStringLiteral("rdb_yilin")).isChecked(), edition == QStringLiteral("译林版"));
    EXPECT_EQ(control<QRadioButton>(window, QStringLiteral("rdb_renjiao")).isChecked(), edition != QStringLiteral("译林版"));

    const std::vector<QString> expected_cues =
        stored.jingyin == 1 ? std::vector<QString>{} : std::vector<QString>{QStringLiteral("open.wav")};
    EXPECT_EQ(shell->cues().requested(), expected_cues);
    EXPECT_TRUE(messages.all().empty()) << "a box: " << messages.all().front().text.toStdString();
    EXPECT_EQ(test.settings_bytes(), expected_after);
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredSettingsTest, testing::ValuesIn(stored_cases),
                         [](const testing::TestParamInfo<StoredCase>& info) {
                             std::string name = info.param.what;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(StoredSettingsFlags, AnyValueButZeroFalseNullOrEmptyCountsAsSet) {
    ShellTestFolders test;
    start_shell(test);
    test.write_settings_bytes(
        R"({"jingyin": "yes", "zihao_xialakuang_tixing": 1, "putongtixing_column_width": 44, "putongtixing_row_height": "20", "print_preview": [], "yilin_ban": true, "renjiao_pep_ban": null})");
    auto shell = start_shell(test);
    const worksheet::GenerationOptions& options = shell->main_window().state().options;
    EXPECT_EQ(options.var_jingyin, 1);
    EXPECT_EQ(options.var_print_preview, 0);
    EXPECT_EQ(options.var_jiaocai_banben, QStringLiteral("译林版"));
    EXPECT_EQ(shell->main_window().state().sizes.putongtixing_column_width, QStringLiteral("44"));
}

}  // namespace
