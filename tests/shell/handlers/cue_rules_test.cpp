// Which cue each handler of the shell plays, and whether 静音 silences it.

#include "handler_fixture.h"
#include "wav_file.h"

#include <SDL_mixer.h>

namespace {

struct CueUse {
    const char* control;
    bool muted;
    const char* cue;     // the one cue asked for; null: none at all
    bool sounds;         // whether it reaches the mixer
};

const CueUse cue_uses[] = {
    // select.wav obeys mute for the check buttons 答案, 显示Excel, 显示边框 and the sheet counts.
    {"daan", false, "select.wav", true},
    {"daan", true, "select.wav", false},
    {"excel_xianshi", false, "select.wav", true},
    {"excel_xianshi", true, "select.wav", false},
    {"xianshi_biankuang", false, "select.wav", true},
    {"xianshi_biankuang", true, "select.wav", false},
    {"rdb5", false, "select.wav", true},
    {"rdb5", true, "select.wav", false},
    {"rdb1", false, "select.wav", true},   // the count already chosen sounds again
    {"rdb1", true, "select.wav", false},
    // 打乱 plays select_2.wav, obeying mute.
    {"daluantimu", false, "select_2.wav", true},
    {"daluantimu", true, "select_2.wav", false},
    // A grade tab plays page.wav, obeying mute.
    {"b_class_2", false, "page.wav", true},
    {"b_class_2", true, "page.wav", false},
    {"b_class_1", false, "page.wav", true},
    // An accepted mode change sounds whatever 静音 says, the mode in force too.
    {"rdb_english", false, "select.wav", true},
    {"rdb_english", true, "select.wav", true},
    {"rdb_chinese", true, "select.wav", true},
    // 打印预览 sounds whatever 静音 says.
    {"print_preview", false, "select.wav", true},
    {"print_preview", true, "select.wav", true},
    // The print button before any build: the warning sounds whatever 静音 says.
    {"b_daying", false, "warning.wav", true},
    {"b_daying", true, "warning.wav", true},
    // Ticking 静音 is silent; unticking it sounds.
    {"jingyin", false, nullptr, false},
    {"jingyin", true, "select.wav", true},
    // The edition buttons' cue comes with the edition switch; the link buttons play none.
    {"b_yanshi", false, nullptr, false},
};

void PrintTo(const CueUse& use, std::ostream* out) { *out << use.control << (use.muted ? " muted" : " sound on"); }

class CueRulesTest : public HandlerTest, public testing::WithParamInterface<CueUse> {};

TEST_P(CueRulesTest, PlaysItsCueByItsMuteRule) {
    const CueUse& use = GetParam();
    set_muted(use.muted);
    mark_cues();
    click(use.control);
    const std::vector<QString> expected = use.cue ? std::vector<QString>{QString::fromLatin1(use.cue)} : std::vector<QString>{};
    EXPECT_EQ(cues_requested(), expected);
    EXPECT_EQ(cues_started(), use.sounds ? expected : std::vector<QString>{});
}

INSTANTIATE_TEST_SUITE_P(CueTable, CueRulesTest, testing::ValuesIn(cue_uses),
                         [](const testing::TestParamInfo<CueUse>& info) {
                             return std::string(info.param.control) + (info.param.muted ? "_muted" : "_sound_on");
                         });

TEST_F(HandlerTest, CuesComingQuicklyAfterEachOtherAllSound) {
    // A long cue, held on its channel after each click: every click comes while the cues before
    // it still sound, however slowly the clicks land.
    ASSERT_TRUE(wav_file::write(test.folders().data_file(QStringLiteral("select.wav")), wav_file::tone(10 * 44100)));
    for (const char* control : {"daan", "daan", "rdb3"}) {
        click(control);
        Mix_Pause(-1);
    }
    EXPECT_EQ(cues_started(), std::vector<QString>(3, QStringLiteral("select.wav")));
    EXPECT_EQ(shell->cues().cut_off().size(), 0u) << "a cue cut another";
}

TEST_F(HandlerTest, AMissingCueFileIsDroppedAndTheHandlerGoesOn) {
    ASSERT_TRUE(QFile::remove(test.folders().data_file(QStringLiteral("select.wav"))));
    click("print_preview");
    EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("select.wav")});
    EXPECT_TRUE(cues_started().empty());
    EXPECT_EQ(options().var_print_preview, 1);
    EXPECT_EQ(messages.all().size(), 1u);
}

}  // namespace
