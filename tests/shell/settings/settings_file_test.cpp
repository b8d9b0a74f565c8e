#include "settings_file.h"
#include "settings_test_folder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using settings::SettingsStatus;
namespace keys = settings::keys;

using SettingsFile = SettingsFolderTest;

TEST_F(SettingsFile, DefaultsReplaceWhateverTheFileHeld) {
    write_raw("something else entirely, longer than the defaults would be if they were short");
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    EXPECT_EQ(read_raw(), default_file_text);
    EXPECT_EQ(read_raw().size(), 172u);
    EXPECT_EQ(folder_entries(), QStringList{QStringLiteral("shezhi.json")});
}

TEST_F(SettingsFile, DefaultsInAMissingFolderFail) {
    const QString path = QDir(folder_).filePath(QStringLiteral("gone/shezhi.json"));
    EXPECT_EQ(settings::write_default_settings(path), SettingsStatus::write_failed);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SettingsFile, TickThenUntickRestoresTheFile) {
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    ASSERT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), SettingsStatus::ok);
    EXPECT_EQ(read_raw(),
              R"({"jingyin": 1, "zihao_xialakuang_tixing": 1, "putongtixing_column_width": "43", )"
              R"("putongtixing_row_height": "24.8", "print_preview": 0, "yilin_ban": 1, )"
              R"("renjiao_pep_ban": 0})");
    ASSERT_EQ(settings::settings_update(path_, {{keys::jingyin, 0}}), SettingsStatus::ok);
    EXPECT_EQ(read_raw(), default_file_text);
}

TEST_F(SettingsFile, UpdateKeepsOrderAndForeignMembersOfAHandEditedFile) {
    write_raw("{\n  \"yilin_ban\": 1,\n  \"extra\": [1, {\"x\": null}],\n  \"jingyin\": 0\n}\n");
    ASSERT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), SettingsStatus::ok);
    EXPECT_EQ(read_raw(), R"({"yilin_ban": 1, "extra": [1, {"x": null}], "jingyin": 1})");
}

TEST_F(SettingsFile, EditionSwitchWritesBothKeysInOneCall) {
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    ASSERT_EQ(settings::settings_update(path_, {{keys::yilin_ban, 0}, {keys::renjiao_pep_ban, 1}}),
              SettingsStatus::ok);
    EXPECT_EQ(read_raw(),
              R"({"jingyin": 0, "zihao_xialakuang_tixing": 1, "putongtixing_column_width": "43", )"
              R"("putongtixing_row_height": "24.8", "print_preview": 0, "yilin_ban": 0, )"
              R"("renjiao_pep_ban": 1})");
}

TEST_F(SettingsFile, MissingKeysAreAppendedAtTheEndInTheOrderGiven) {
    write_raw(R"({"jingyin": 0, "yilin_ban": 1})");
    ASSERT_EQ(settings::settings_update(path_, {{keys::print_preview, 1},
                                                {keys::jingyin, 1},
                                                {keys::putongtixing_row_height, "30"}}),
              SettingsStatus::ok);
    EXPECT_EQ(read_raw(),
              R"({"jingyin": 1, "yilin_ban": 1, "print_preview": 1, "putongtixing_row_height": "30"})");
}

TEST_F(SettingsFile, HandEditedNonAsciiTextIsWrittenBackEscapedAndReadsTheSame) {
    write_raw("{\"jingyin\": 0, \"putongtixing_column_width\": \"四十三é\"}");
    ASSERT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), SettingsStatus::ok);
    EXPECT_EQ(read_raw(), R"({"jingyin": 1, "putongtixing_column_width": "\u56db\u5341\u4e09\u00e9"})");
    const settings::SettingsRead read = settings::read_settings(path_);
    ASSERT_EQ(read.status, SettingsStatus::ok);
    EXPECT_EQ(read.object.at(keys::putongtixing_column_width).get<std::string>(), "四十三é");
}

TEST_F(SettingsFile, AstralCharactersBecomeSurrogatePairsAndReadBack) {
    write_raw("{\"putongtixing_row_height\": \"😀𝟒\"}");
    ASSERT_EQ(settings::settings_update(path_, {{keys::jingyin, 0}}), SettingsStatus::ok);
    EXPECT_EQ(read_raw(), R"({"putongtixing_row_height": "\ud83d\ude00\ud835\udfd2", "jingyin": 0})");
    const settings::SettingsRead read = settings::read_settings(path_);
    ASSERT_EQ(read.status, SettingsStatus::ok);
    EXPECT_EQ(read.object.at(keys::putongtixing_row_height).get<std::string>(), "😀𝟒");
}

TEST_F(SettingsFile, TextGivenByTheCallerIsEscapedToo) {
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    const std::string typed = QStringLiteral("４３").toStdString();
    ASSERT_EQ(settings::settings_update(path_, {{keys::putongtixing_column_width, typed}}),
              SettingsStatus::ok);
    EXPECT_NE(read_raw().find(R"("putongtixing_column_width": "\uff14\uff13")"), std::string::npos);
}

TEST_F(SettingsFile, ByteOrderMarkOfAHandEditedFileIsAccepted) {
    write_raw("\xEF\xBB\xBF{\"jingyin\": 1}");
    const settings::SettingsRead read = settings::read_settings(path_);
    ASSERT_EQ(read.status, SettingsStatus::ok);
    EXPECT_EQ(read.object.at(keys::jingyin), 1);
}

TEST_F(SettingsFile, UpdateRenamesANewFileOverTheOld) {
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    // A second name for the old file: an in-place rewrite would change it as well.
    const QString old_name = root_.filePath(QStringLiteral("old.json"));
    ASSERT_EQ(::link(QFile::encodeName(path_).constData(), QFile::encodeName(old_name).constData()), 0);
    ASSERT_EQ(settings::settings_update(path_, {{keys::print_preview, 1}}), SettingsStatus::ok);
    QFile old_file(old_name);
    ASSERT_TRUE(old_file.open(QIODevice::ReadOnly));
    EXPECT_EQ(old_file.readAll().toStdString(), default_file_text);
    EXPECT_NE(read_raw(), default_file_text);
    EXPECT_EQ(folder_entries(), QStringList{QStringLiteral("shezhi.json")});
}

struct BadFileCase {
    const char* name;
    std::string content;
    SettingsStatus status;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class FailedUpdate : public SettingsFolderTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(FailedUpdate, GivesUpBeforeWritingAndLeavesTheFileByteIdentical) {
    write_raw(GetParam().content);
    EXPECT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), GetParam().status);
    EXPECT_EQ(read_raw(), GetParam().content);
    EXPECT_EQ(folder_entries(), QStringList{QStringLiteral("shezhi.json")});
}

// Files past the bounds a settings file keeps; the real one is 172 bytes of depth 1.
std::string nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

std::string with_padding(const std::string& pad) {
    return R"({"pad": )" + pad + R"(, "jingyin": 0})";
}

std::string many_members(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
    return text + "}";
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, FailedUpdate,
    ::testing::Values(
        BadFileCase{"HundredThousandLevels", with_padding(nested(100000)), SettingsStatus::too_large},
        BadFileCase{"NineLevels", with_padding(nested(8)), SettingsStatus::too_complex},
        BadFileCase{"DeepInsideTheLimitOfBytes", with_padding(nested(30000)), SettingsStatus::too_complex},
        BadFileCase{"ThousandsOfMembers", many_members(3000), SettingsStatus::too_complex},
        BadFileCase{"LongText", with_padding('"' + std::string(70000, 'x') + '"'), SettingsStatus::too_large},
        BadFileCase{"DeepAndCutOff", "{\"pad\": [[[[", SettingsStatus::unparsable}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

TEST_F(SettingsFile, NestingWithinTheBoundsIsReadAndWrittenBack) {
    write_raw(with_padding(nested(7)));
    ASSERT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), SettingsStatus::ok);
    EXPECT_EQ(read_raw(), R"({"pad": [[[[[[[]]]]]]], "jingyin": 1})");
    write_raw(many_members(1000));
    EXPECT_EQ(settings::read_settings(path_).status, SettingsStatus::ok);
}

TEST_F(SettingsFile, ASymlinkIsReplacedByTheFileAndItsTargetStaysAsItWas) {
    const QString outside = root_.filePath(QStringLiteral("notes.txt"));
    const std::string notes = R"({"jingyin": 0, "a teacher's notes": "kept"})";
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(notes.data(), qint64(notes.size()));
    }
    ASSERT_TRUE(QFile::link(outside, path_));
    ASSERT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), SettingsStatus::ok);
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), notes);
    EXPECT_FALSE(QFileInfo(path_).isSymLink());
    EXPECT_EQ(read_raw(), R"({"jingyin": 1, "a teacher's notes": "kept"})");
}

TEST_F(SettingsFile, DefaultsReplaceADanglingLinkWithoutCreatingItsTarget) {
    const QString nowhere = root_.filePath(QStringLiteral("elsewhere/created.json"));
    ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QFile::link(nowhere, path_));
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_FALSE(QFileInfo(path_).isSymLink());
    EXPECT_EQ(read_raw(), default_file_text);
}

TEST_F(SettingsFile, AWriteIntoAMissingFolderSaysWhy) {
    const settings::SettingsResult result =
        settings::write_default_settings(QDir(folder_).filePath(QStringLiteral("gone/shezhi.json")));
    EXPECT_EQ(result, SettingsStatus::write_failed);
    EXPECT_EQ(result.reason, QStringLiteral("文件夹不存在"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedUpdate,
    ::testing::Values(
        BadFileCase{"Empty", "", SettingsStatus::unparsable},
        BadFileCase{"CutOff", R"({"jingyin": 0, "zihao_xia)", SettingsStatus::unparsable},
        BadFileCase{"TrailingComma", R"({"jingyin": 0,})", SettingsStatus::unparsable},
        BadFileCase{"TwoObjects", R"({"jingyin": 0} {"jingyin": 1})", SettingsStatus::unparsable},
        BadFileCase{"NotUtf8", "{\"jingyin\": \"\xC0\xAF\"}", SettingsStatus::unparsable},
        BadFileCase{"Array", R"([{"jingyin": 0}])", SettingsStatus::not_an_object},
        BadFileCase{"Text", R"("jingyin")", SettingsStatus::not_an_object},
        BadFileCase{"Number", "0", SettingsStatus::not_an_object}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

TEST_F(SettingsFile, UpdateOfAMissingFileDoesNotCreateIt) {
    EXPECT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), SettingsStatus::missing);
    EXPECT_FALSE(QFileInfo::exists(path_));
    EXPECT_TRUE(folder_entries().isEmpty());
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileIsUnreadable) {
    ASSERT_TRUE(QDir(folder_).mkdir(QStringLiteral("shezhi.json")));
    EXPECT_EQ(settings::settings_update(path_, {{keys::jingyin, 1}}), SettingsStatus::unreadable);
    EXPECT_TRUE(QFileInfo(path_).isDir());
}

TEST_F(SettingsFile, AValueThatCannotBeWrittenLeavesTheFileAsItWas) {
    ASSERT_EQ(settings::write_default_settings(path_), SettingsStatus::ok);
    EXPECT_EQ(settings::settings_update(path_, {{keys::putongtixing_column_width, "\xff"}}),
              SettingsStatus::write_failed);
    EXPECT_EQ(read_raw(), default_file_text);
    EXPECT_EQ(folder_entries(), QStringList{QStringLiteral("shezhi.json")});
}

struct FlagReadCase {
    const char* name;
    std::string content;  // empty: no file
    std::optional<bool> expected;
};

void PrintTo(const FlagReadCase& c, std::ostream* os) { *os << c.name; }

class ReadFlag : public SettingsFolderTest, public ::testing::WithParamInterface<FlagReadCase> {};

TEST_P(ReadFlag, ReadsTheReminderFlagAfresh) {
    if (!GetParam().content.empty()) {
        write_raw(GetParam().content);
    }
    EXPECT_EQ(settings::read_flag(path_, keys::zihao_xialakuang_tixing), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadFlag,
    ::testing::Values(FlagReadCase{"Set", R"({"zihao_xialakuang_tixing": 1})", true},
                      FlagReadCase{"Cleared", R"({"zihao_xialakuang_tixing": 0})", false},
                      FlagReadCase{"EmptyText", R"({"zihao_xialakuang_tixing": ""})", false},
                      FlagReadCase{"KeyMissing", R"({"jingyin": 1})", std::nullopt},
                      FlagReadCase{"Corrupt", R"({"zihao_xialakuang_tixing": 1)", std::nullopt},
                      FlagReadCase{"NoFile", "", std::nullopt}),
    [](const ::testing::TestParamInfo<FlagReadCase>& info) { return info.param.name; });

}  // namespace
