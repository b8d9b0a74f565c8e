// A start applies the stored edition: 人教版（PEP） lays its layout without a cue and stores its
// two keys again, also over a file that holds both editions; 译林版 or neither keeps the layout
// the window was built with and the file as it was.

#include "edition_window_test.h"

#include "settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QTextEdit>

namespace {

struct StoredEdition {
    const char* what;
    int yilin_ban;
    int renjiao_pep_ban;
    int jingyin;
    Edition edition;
    bool rewritten;   // the two keys set right: 0 and 1
};

const StoredEdition stored_editions[] = {
    {"pep", 0, 1, 0, Edition::pep, true},
    {"pep_muted", 0, 1, 1, Edition::pep, true},
    {"both", 1, 1, 0, Edition::pep, true},
    {"yilin", 1, 0, 0, Edition::yilin, false},
    {"neither", 0, 0, 0, Edition::yilin, false},
};

void PrintTo(const StoredEdition& stored, std::ostream* out) { *out << stored.what; }

class EditionStartTest : public EditionWindowTest, public testing::WithParamInterface<StoredEdition> {};

TEST_P(EditionStartTest, TheStoredEditionLaysItsLayoutWithoutACue) {
    const StoredEdition& stored = GetParam();
    ASSERT_EQ(settings::settings_update(test.settings_file(), {{settings::keys::jingyin, stored.jingyin},
                                                               {settings::keys::yilin_ban, stored.yilin_ban},
                                                               {settings::keys::renjiao_pep_ban, stored.renjiao_pep_ban}}),
              settings::SettingsStatus::ok);
    const QByteArray before = test.settings_bytes();

    restart();

    // The new start's own cues: the opening one unless muted, never the switch's.
    EXPECT_EQ(shell->cues().requested(), stored.jingyin ? std::vector<QString>{} : std::vector<QString>{QStringLiteral("open.wav")});
    const bool pep = stored.edition == Edition::pep;
    EXPECT_EQ(options().var_jiaocai_banben, pep ? QStringLiteral("人教版（PEP）") : QStringLiteral("译林版"));
    EXPECT_EQ(control<QRadioButton>(window(), QStringLiteral("rdb_renjiao")).isChecked(), pep);
    EXPECT_EQ(control<QRadioButton>(window(), QStringLiteral("rdb_yilin")).isChecked(), !pep);
    QByteArray expected = before;
    if (stored.rewritten)
        expected.replace(QByteArray(R"("yilin_ban": )") + QByteArray::number(stored.yilin_ban), R"("yilin_ban": 0)");
    EXPECT_EQ(test.settings_bytes(), expected);
    EXPECT_TRUE(messages.all().empty());
    expect_layout(stored.edition);
}

INSTANTIATE_TEST_SUITE_P(Stored, EditionStartTest, testing::ValuesIn(stored_editions),
                         [](const testing::TestParamInfo<StoredEdition>& info) { return std::string(info.param.what); });

TEST_F(EditionWindowTest, AfterAPepStartTheSwitchBackGivesTheYilinLayout) {
    settings::settings_update(test.settings_file(), {{settings::keys::yilin_ban, 0}, {settings::keys::renjiao_pep_ban, 1}});
    restart();
    switch_to(Edition::yilin);
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("select.wav")});
    EXPECT_EQ(test.settings_bytes(), expected_settings_bytes(Edition::yilin));
    expect_layout(Edition::yilin);
}

// Start-up stores the 人教版（PEP） choice it applies again; over a read-only file that rewrite
// fails, but the file still holds the choice, so the start reads as any other in the status box.
TEST_F(EditionWindowTest, APepStartOverAReadOnlySettingsFileSaysNothingOfItsRewrite) {
    ASSERT_EQ(settings::settings_update(test.settings_file(), {{settings::keys::yilin_ban, 0}, {settings::keys::renjiao_pep_ban, 1}}),
              settings::SettingsStatus::ok);
    restart();
    const QString status = window().status_box().toPlainText();
    ASSERT_TRUE(QFile(test.settings_file()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QByteArray before = test.settings_bytes();

    restart();

    EXPECT_EQ(window().status_box().toPlainText(), status);
    EXPECT_EQ(test.settings_bytes(), before);
    EXPECT_TRUE(messages.all().empty());
    expect_layout(Edition::pep);
    // A switch the user makes over the same file says that it was not stored.
    switch_to(Edition::yilin);
    EXPECT_EQ(window().status_box().toPlainText(), QStringLiteral("设置未能保存（仅本次有效）：文件是只读的"));
}

}  // namespace
