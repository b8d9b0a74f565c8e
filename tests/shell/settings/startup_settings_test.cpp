#include "settings_file.h"
#include "settings_test_folder.h"
#include "startup_settings.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using settings::SettingsStatus;
using settings::StartupRead;

void expect_defaults(const settings::StartupSettings& values) {
    EXPECT_EQ(values.column_width, QStringLiteral("43"));
    EXPECT_EQ(values.row_height, QStringLiteral("24.8"));
    EXPECT_FALSE(values.jingyin);
    EXPECT_FALSE(values.print_preview);
    EXPECT_TRUE(values.yilin_ban);
    EXPECT_FALSE(values.renjiao_pep_ban);
}

using StartupSettingsTest = SettingsFolderTest;

TEST_F(StartupSettingsTest, StoredValuesAreReadAndTheFileIsLeftAlone) {
    const std::string stored =
        "{\"jingyin\": 1, \"zihao_xialakuang_tixing\": 0, \"putongtixing_column_width\": \"50\", "
        "\"putongtixing_row_height\": \"\\u0033\\u0030\", \"print_preview\": 1, "
        "\"yilin_ban\": 0, \"renjiao_pep_ban\": 1}";
    write_raw(stored);
    const StartupRead read = settings::read_startup_settings(path_);
    EXPECT_FALSE(read.was_reset());
    EXPECT_EQ(read.settings.column_width, QStringLiteral("50"));
    EXPECT_EQ(read.settings.row_height, QStringLiteral("30"));
    EXPECT_TRUE(read.settings.jingyin);
    EXPECT_TRUE(read.settings.print_preview);
    EXPECT_FALSE(read.settings.yilin_ban);
    EXPECT_TRUE(read.settings.renjiao_pep_ban);
    EXPECT_EQ(read_raw(), stored);
}

TEST_F(StartupSettingsTest, FirstRunDefaultsReadBackAsDefaults) {
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    const StartupRead read = settings::read_startup_settings(path_);
    EXPECT_FALSE(read.was_reset());
    expect_defaults(read.settings);
}

TEST_F(StartupSettingsTest, OtherTypesAreReadAsTextsAndTruthiness) {
    write_raw(R"({"putongtixing_column_width": 43, "putongtixing_row_height": 24.8, )"
              R"("jingyin": "0", "print_preview": [], "yilin_ban": {}, "renjiao_pep_ban": true})");
    const StartupRead read = settings::read_startup_settings(path_);
    EXPECT_FALSE(read.was_reset());
    EXPECT_EQ(read.settings.column_width, QStringLiteral("43"));
    EXPECT_EQ(read.settings.row_height, QStringLiteral("24.8"));
    EXPECT_TRUE(read.settings.jingyin);  // the text "0" is not empty
    EXPECT_FALSE(read.settings.print_preview);
    EXPECT_FALSE(read.settings.yilin_ban);
    EXPECT_TRUE(read.settings.renjiao_pep_ban);
}

TEST_F(StartupSettingsTest, HandEditedUtf8TextReadsFine) {
    write_raw("{\"putongtixing_column_width\": \"四十三\", \"putongtixing_row_height\": \"24.8\", "
              "\"jingyin\": 0, \"print_preview\": 0, \"yilin_ban\": 1, \"renjiao_pep_ban\": 0}\n");
    const StartupRead read = settings::read_startup_settings(path_);
    EXPECT_FALSE(read.was_reset());
    EXPECT_EQ(read.settings.column_width, QStringLiteral("四十三"));
}

TEST_F(StartupSettingsTest, TheReminderFlagIsNotNeededAtStart) {
    write_raw(R"({"putongtixing_column_width": "43", "putongtixing_row_height": "24.8", )"
              R"("jingyin": 0, "print_preview": 0, "yilin_ban": 1, "renjiao_pep_ban": 0})");
    EXPECT_FALSE(settings::read_startup_settings(path_).was_reset());
}

struct UnusableCase {
    const char* name;
    std::string content;
    SettingsStatus problem;
};

void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableFile : public SettingsFolderTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFile, IsResetToTheDefaultsWithANotice) {
    write_raw(GetParam().content);
    const StartupRead read = settings::read_startup_settings(path_);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_TRUE(read.was_reset());
    EXPECT_TRUE(read.reset_written);
    expect_defaults(read.settings);
    EXPECT_EQ(read_raw(), default_file_text);
    EXPECT_FALSE(settings::read_startup_settings(path_).was_reset());
}

std::string defaults_without(const char* key) {
    settings::SettingsObject object = settings::default_settings();
    object.erase(key);
    return object.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableFile,
    ::testing::Values(
        UnusableCase{"Empty", "", SettingsStatus::unparsable},
        UnusableCase{"Corrupt", "{\"jingyin\": 1", SettingsStatus::unparsable},
        UnusableCase{"Latin1Bytes", "{\"putongtixing_column_width\": \"\xe9\"}", SettingsStatus::unparsable},
        UnusableCase{"Array", "[1, 2]", SettingsStatus::not_an_object},
        UnusableCase{"Null", "null", SettingsStatus::not_an_object},
        UnusableCase{"EmptyObject", "{}", SettingsStatus::key_missing},
        UnusableCase{"NoColumnWidth", defaults_without("putongtixing_column_width"), SettingsStatus::key_missing},
        UnusableCase{"NoRowHeight", defaults_without("putongtixing_row_height"), SettingsStatus::key_missing},
        UnusableCase{"NoJingyin", defaults_without("jingyin"), SettingsStatus::key_missing},
        UnusableCase{"NoPrintPreview", defaults_without("print_preview"), SettingsStatus::key_missing},
        UnusableCase{"NoYilinBan", defaults_without("yilin_ban"), SettingsStatus::key_missing},
        UnusableCase{"NoRenjiaoPepBan", defaults_without("renjiao_pep_ban"), SettingsStatus::key_missing},
        UnusableCase{"DeepPadFirst", R"({"pad": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                     SettingsStatus::too_large},
        UnusableCase{"DeepPadLast", default_file_text.substr(0, default_file_text.size() - 1) + R"(, "pad": )" +
                                        std::string(20000, '[') + std::string(20000, ']') + "}",
                     SettingsStatus::too_complex}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

TEST_F(StartupSettingsTest, AMissingFileIsWrittenWithTheDefaults) {
    const StartupRead read = settings::read_startup_settings(path_);
    EXPECT_EQ(read.problem, SettingsStatus::missing);
    EXPECT_TRUE(read.reset_written);
    expect_defaults(read.settings);
    EXPECT_EQ(read_raw(), default_file_text);
}

TEST_F(StartupSettingsTest, AFolderInPlaceOfTheFileIsReportedAndDefaultsAreUsed) {
    ASSERT_TRUE(QDir(folder_).mkdir(QStringLiteral("shezhi.json")));
    const StartupRead read = settings::read_startup_settings(path_);
    EXPECT_EQ(read.problem, SettingsStatus::unreadable);
    EXPECT_FALSE(read.reset_written);
    expect_defaults(read.settings);
    EXPECT_TRUE(QFileInfo(path_).isDir());
}

TEST_F(StartupSettingsTest, AResetThatCannotBeWrittenStillGivesTheDefaults) {
    const QString path = QDir(folder_).filePath(QStringLiteral("gone/shezhi.json"));
    const StartupRead read = settings::read_startup_settings(path);
    EXPECT_EQ(read.problem, SettingsStatus::missing);
    EXPECT_FALSE(read.reset_written);
    expect_defaults(read.settings);
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
