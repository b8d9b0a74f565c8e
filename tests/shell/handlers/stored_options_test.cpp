// 静音 and 打印预览 store their state in the settings file at once; the other options store nothing.

#include "handler_fixture.h"

#include "option_handlers.h"
#include "settings_file.h"

#include <QFile>
#include <QFileInfo>

namespace {

class StoredOptionsTest : public HandlerTest {
protected:
    // The settings file with one member changed, written as every writer writes it.
    QByteArray settings_with(const char* key, int value) {
        settings::SettingsObject expected = settings::read_settings(test.settings_file()).object;
        expected[key] = value;
        QTemporaryDir scratch;
        const QString path = scratch.filePath(QStringLiteral("expected.json"));
        settings::write_settings(path, expected);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(StoredOptionsTest, MuteStoresOneWhenTickedAndZeroWhenUntickedKeepingTheOtherMembers) {
    settings::settings_update(test.settings_file(), {{settings::keys::putongtixing_column_width, "47"}});
    const QByteArray ticked = settings_with(settings::keys::jingyin, 1);
    click("jingyin");
    EXPECT_EQ(test.settings_bytes(), ticked);
    EXPECT_EQ(options().var_jingyin, 1);
    click("jingyin");
    EXPECT_EQ(options().var_jingyin, 0);
    EXPECT_EQ(test.settings_bytes(), settings_with(settings::keys::jingyin, 0));
    EXPECT_TRUE(test.settings_bytes().contains(R"("putongtixing_column_width": "47")"));
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(StoredOptionsTest, MuteTakesEffectAtOnce) {
    click("jingyin");
    mark_cues();
    click("daan");
    EXPECT_TRUE(cues_started().empty());
}

TEST_F(StoredOptionsTest, PrintPreviewStoresItsStateAndWarnsEachTimeItIsTicked) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        messages.forget();
        const QByteArray ticked = settings_with(settings::keys::print_preview, 1);
        click("print_preview");
        EXPECT_EQ(options().var_print_preview, 1);
        EXPECT_EQ(test.settings_bytes(), ticked);
        ASSERT_EQ(messages.all().size(), 1u);
        EXPECT_EQ(messages.all().front().title, QStringLiteral("信息提示"));
        EXPECT_EQ(messages.all().front().text, QStringLiteral("注意：勾选\"打印预览\"功能会降低出题速度！"));

        messages.forget();
        const QByteArray unticked = settings_with(settings::keys::print_preview, 0);
        click("print_preview");
        EXPECT_EQ(options().var_print_preview, 0);
        EXPECT_EQ(test.settings_bytes(), unticked);
        EXPECT_TRUE(messages.all().empty());
    }
}

TEST_F(StoredOptionsTest, AMissingSettingsFileLeavesTheChoiceInForceButUnstored) {
    ASSERT_TRUE(QFile::remove(test.settings_file()));
    click("jingyin");
    EXPECT_EQ(options().var_jingyin, 1);
    EXPECT_TRUE(button("jingyin").isChecked());
    click("print_preview");
    EXPECT_EQ(options().var_print_preview, 1);
    EXPECT_EQ(messages.all().size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(test.settings_file()));
}

TEST_F(StoredOptionsTest, AStoredMuteIsShownAtTheNextStart) {
    click("jingyin");
    auto restarted = start_shell(test);
    EXPECT_TRUE(control<QCheckBox>(restarted->main_window(), QStringLiteral("jingyin")).isChecked());
    EXPECT_EQ(restarted->main_window().state().options.var_jingyin, 1);
}

TEST_F(StoredOptionsTest, OtherOptionsAreNotStored) {
    const QByteArray before = test.settings_bytes();
    for (const char* name : {"daan", "excel_xianshi", "xianshi_biankuang", "daluantimu", "rdb20", "rdb_english",
                             "rdb_renjiao", "rdb_yilin", "b_class_3"})
        click(name);
    EXPECT_EQ(test.settings_bytes(), before);
}

}  // namespace
