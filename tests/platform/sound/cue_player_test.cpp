#include "audio_mixer.h"
#include "cue_player.h"
#include "wav_file.h"

#include <QDir>
#include <QTemporaryDir>

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

using platform::AudioMixer;
using platform::CuePlayer;
using platform::CueRule;

// One second of sound at the output format: stereo, two bytes a sample.
constexpr std::uint32_t second = 44100;
constexpr std::uint32_t output_bytes_per_sample = 4;

// A data folder with a non-ASCII name holding generated cues, an open mixer and a player.
class CuePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkdir(QStringLiteral("系统文件")));
        folder_ = root_.filePath(QStringLiteral("系统文件"));
        for (const char* name : {"open.wav", "select.wav", "page_2.wav"}) {
            write_cue(QString::fromLatin1(name), second);
        }
        mixer_ = std::make_unique<AudioMixer>();
        ASSERT_TRUE(mixer_->is_open()) << mixer_->failure().toStdString();
        player_ = std::make_unique<CuePlayer>(folder_);
    }

    void TearDown() override {
        player_.reset();
        mixer_.reset();
    }

    void write_cue(const QString& name, std::uint32_t samples) const {
        ASSERT_TRUE(wav_file::write(QDir(folder_).filePath(name), wav_file::tone(samples)));
    }

    void write_bytes(const QString& name, const QByteArray& bytes) const {
        ASSERT_TRUE(wav_file::write(QDir(folder_).filePath(name), bytes));
    }

    // Plays a cue and, when it started, holds its channel so that it sounds until the test
    // halts it: what the tests see then does not depend on how fast the device plays.
    void play_held(const QString& name, CueRule rule = CueRule::obeys_mute, bool muted = false) {
        const std::size_t before = player_->started().size();
        player_->play(name, rule, muted);
        if (player_->started().size() > before) {
            Mix_Pause(player_->started().back().channel);
        }
    }

    std::vector<QString> started_names() const {
        std::vector<QString> names;
        for (const platform::StartedCue& cue : player_->started()) {
            names.push_back(cue.file_name);
        }
        return names;
    }

    QTemporaryDir root_;
    QString folder_;
    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<CuePlayer> player_;
};

struct MuteCase {
    const char* name;
    CueRule rule;
    bool muted;
    bool sounds;
};

void PrintTo(const MuteCase& c, std::ostream* os) { *os << c.name; }

class MuteRule : public CuePlayerTest, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(MuteRule, DecidesWhetherTheCueStarts) {
    play_held(QStringLiteral("select.wav"), GetParam().rule, GetParam().muted);
    EXPECT_EQ(player_->requested(), std::vector<QString>{QStringLiteral("select.wav")});
    EXPECT_EQ(player_->started().size(), GetParam().sounds ? 1u : 0u);
    EXPECT_EQ(Mix_Playing(-1), GetParam().sounds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MuteRule,
    ::testing::Values(MuteCase{"ObeysMuteUnmuted", CueRule::obeys_mute, false, true},
                      MuteCase{"ObeysMuteMuted", CueRule::obeys_mute, true, false},
                      MuteCase{"AlwaysUnmuted", CueRule::always, false, true},
                      MuteCase{"AlwaysMuted", CueRule::always, true, true}),
    [](const ::testing::TestParamInfo<MuteCase>& info) { return info.param.name; });

TEST_F(CuePlayerTest, StartedCueIsTheFileAtTheOutputFormat) {
    play_held(QStringLiteral("open.wav"));
    ASSERT_EQ(player_->started().size(), 1u);
    const int channel = player_->started().front().channel;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    const Mix_Chunk* chunk = Mix_GetChunk(channel);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->alen, second * output_bytes_per_sample);
}

TEST_F(CuePlayerTest, OverlappingCuesSoundTogetherOnTheirOwnChannels) {
    play_held(QStringLiteral("add_super_chuti.wav"));  // missing: dropped between the others
    write_cue(QStringLiteral("add_super_chuti.wav"), second);
    play_held(QStringLiteral("add_super_chuti.wav"));
    play_held(QStringLiteral("add_super_chuti.wav"));
    play_held(QStringLiteral("page_2.wav"));
    EXPECT_EQ(player_->requested().size(), 4u);
    EXPECT_EQ(started_names(), (std::vector<QString>{QStringLiteral("add_super_chuti.wav"),
                                                     QStringLiteral("add_super_chuti.wav"),
                                                     QStringLiteral("page_2.wav")}));
    EXPECT_EQ(Mix_Playing(-1), 3);
    const auto& started = player_->started();
    EXPECT_NE(started[0].channel, started[1].channel);
    EXPECT_NE(started[1].channel, started[2].channel);
    EXPECT_NE(started[0].channel, started[2].channel);
    EXPECT_EQ(player_->chunks_held(), 3);
    EXPECT_TRUE(player_->cut_off().empty());
}

// Counts the bytes a channel mixes until the channel is done, on the audio thread.
struct MixedBytes {
    std::atomic<long> bytes{0};
    std::atomic<bool> done{false};

    static void count(int, void*, int length, void* self) {
        static_cast<MixedBytes*>(self)->bytes += length;
    }
    static void finish(int, void* self) { static_cast<MixedBytes*>(self)->done = true; }
};

TEST_F(CuePlayerTest, ACueSoundsOnceToItsEnd) {
    write_cue(QStringLiteral("page.wav"), second / 20);
    // Channels are taken lowest first, so the cue lands on channel 0, watched from the start.
    MixedBytes mixed;
    ASSERT_NE(Mix_RegisterEffect(0, &MixedBytes::count, &MixedBytes::finish, &mixed), 0);
    player_->play(QStringLiteral("page.wav"), CueRule::obeys_mute, false);
    ASSERT_EQ(player_->started().size(), 1u);
    ASSERT_EQ(player_->started().front().channel, 0);
    // Waits for the end of the sound however slowly a loaded machine plays it; the test run's
    // time limit catches a cue that never ends.
    while (!mixed.done) {
        SDL_Delay(10);
    }
    EXPECT_EQ(mixed.bytes, long{second / 20 * output_bytes_per_sample});
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_TRUE(player_->cut_off().empty()) << "a cue that ran to its end counted as cut off";
}

// A way to stop the second of two held cues before its end, on the player's thread.
struct CutCase {
    const char* name;
    void (*cut)(int channel);
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutOffCue : public CuePlayerTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutOffCue, IsRecordedWithItsChannel) {
    play_held(QStringLiteral("open.wav"));
    play_held(QStringLiteral("select.wav"));
    ASSERT_EQ(player_->started().size(), 2u);
    const int channel = player_->started()[1].channel;
    GetParam().cut(channel);
    ASSERT_EQ(player_->cut_off().size(), 1u);
    EXPECT_EQ(player_->cut_off()[0].file_name, QStringLiteral("select.wav"));
    EXPECT_EQ(player_->cut_off()[0].channel, channel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CutOffCue,
    ::testing::Values(
        CutCase{"Halted", [](int channel) { Mix_HaltChannel(channel); }},
        CutCase{"AnotherSoundOnItsChannel",
                [](int channel) { Mix_PlayChannel(channel, Mix_GetChunk(channel), 0); }},
        CutCase{"ChannelsCutDownBelowIt", [](int) { Mix_AllocateChannels(1); }}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST_F(CuePlayerTest, AFileReplacedBetweenTwoPlaysIsReadAfresh) {
    write_cue(QStringLiteral("shuaxin.wav"), second / 10);
    play_held(QStringLiteral("shuaxin.wav"));
    write_cue(QStringLiteral("shuaxin.wav"), second / 4);
    play_held(QStringLiteral("shuaxin.wav"));
    ASSERT_EQ(player_->started().size(), 2u);
    EXPECT_EQ(Mix_GetChunk(player_->started()[0].channel)->alen, second / 10 * output_bytes_per_sample);
    EXPECT_EQ(Mix_GetChunk(player_->started()[1].channel)->alen, second / 4 * output_bytes_per_sample);
}

TEST_F(CuePlayerTest, AFileRemovedBetweenTwoPlaysIsNotHeardAgain) {
    play_held(QStringLiteral("open.wav"));
    ASSERT_TRUE(QFile::remove(QDir(folder_).filePath(QStringLiteral("open.wav"))));
    play_held(QStringLiteral("open.wav"));
    EXPECT_EQ(player_->requested().size(), 2u);
    EXPECT_EQ(player_->started().size(), 1u);
}

struct BadCueCase {
    const char* name;
    QByteArray content;
};

void PrintTo(const BadCueCase& c, std::ostream* os) { *os << c.name; }

class BadCueFile : public CuePlayerTest, public ::testing::WithParamInterface<BadCueCase> {};

TEST_P(BadCueFile, IsDroppedAndTheNextCueStillSounds) {
    write_bytes(QStringLiteral("warning.wav"), GetParam().content);
    play_held(QStringLiteral("warning.wav"), CueRule::always);
    play_held(QStringLiteral("select.wav"), CueRule::always);
    EXPECT_EQ(player_->requested().size(), 2u);
    EXPECT_EQ(started_names(), std::vector<QString>{QStringLiteral("select.wav")});
    EXPECT_EQ(player_->chunks_held(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCueFile,
    ::testing::Values(BadCueCase{"Empty", QByteArray()},
                      BadCueCase{"Text", QByteArray("this is not a sound")},
                      BadCueCase{"HeaderOnly", wav_file::tone(100).left(20)},
                      BadCueCase{"NotRiff", QByteArray("RIFX") + wav_file::tone(100).mid(4)}),
    [](const ::testing::TestParamInfo<BadCueCase>& info) { return info.param.name; });

TEST_F(CuePlayerTest, AMissingFileIsDropped) {
    play_held(QStringLiteral("Varnisk.wav"), CueRule::always);
    EXPECT_EQ(player_->requested(), std::vector<QString>{QStringLiteral("Varnisk.wav")});
    EXPECT_TRUE(player_->started().empty());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(player_->chunks_held(), 0);
}

TEST_F(CuePlayerTest, AFolderNamedLikeACueIsDropped) {
    ASSERT_TRUE(QDir(folder_).mkdir(QStringLiteral("close.wav")));
    play_held(QStringLiteral("close.wav"));
    EXPECT_TRUE(player_->started().empty());
}

TEST_F(CuePlayerTest, FinishedCuesAreReleasedAtTheNextPlay) {
    play_held(QStringLiteral("open.wav"));
    play_held(QStringLiteral("select.wav"));
    ASSERT_EQ(player_->chunks_held(), 2);
    Mix_HaltChannel(player_->started()[0].channel);  // the first cue has run to its end
    EXPECT_EQ(player_->chunks_held(), 2);
    play_held(QStringLiteral("page_2.wav"));
    EXPECT_EQ(player_->chunks_held(), 2);
    Mix_HaltChannel(-1);
    play_held(QStringLiteral("page_2.wav"), CueRule::obeys_mute, true);  // muted: releases nothing
    EXPECT_EQ(player_->chunks_held(), 2);
    play_held(QStringLiteral("missing.wav"));
    EXPECT_EQ(player_->chunks_held(), 0);
}

TEST_F(CuePlayerTest, ACueBeyondTheFreeChannelsIsDropped) {
    for (int i = 0; i < AudioMixer::cue_channels; ++i) {
        play_held(QStringLiteral("select.wav"));
    }
    ASSERT_EQ(player_->started().size(), static_cast<std::size_t>(AudioMixer::cue_channels));
    play_held(QStringLiteral("open.wav"));
    EXPECT_EQ(player_->requested().size(), static_cast<std::size_t>(AudioMixer::cue_channels) + 1);
    EXPECT_EQ(player_->started().size(), static_cast<std::size_t>(AudioMixer::cue_channels));
    EXPECT_EQ(player_->chunks_held(), AudioMixer::cue_channels);
    Mix_HaltChannel(player_->started()[3].channel);
    play_held(QStringLiteral("open.wav"));
    ASSERT_EQ(player_->started().size(), static_cast<std::size_t>(AudioMixer::cue_channels) + 1);
    EXPECT_EQ(player_->started().back().channel, player_->started()[3].channel);
}

TEST_F(CuePlayerTest, DestroyingThePlayerSilencesItsCues) {
    play_held(QStringLiteral("open.wav"));
    play_held(QStringLiteral("select.wav"));
    ASSERT_EQ(Mix_Playing(-1), 2);
    player_.reset();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(CuePlayerWithoutMixer, DropsEveryCue) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(wav_file::write(folder.filePath(QStringLiteral("open.wav")), wav_file::tone(100)));
    ASSERT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    CuePlayer player(folder.path());
    player.play(QStringLiteral("open.wav"), CueRule::always, false);
    player.play(QStringLiteral("open.wav"), CueRule::obeys_mute, false);
    EXPECT_EQ(player.requested().size(), 2u);
    EXPECT_TRUE(player.started().empty());
    EXPECT_EQ(player.chunks_held(), 0);
}

TEST(CuePlayerWithoutMixer, DropsCuesAfterTheMixerClosed) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(wav_file::write(folder.filePath(QStringLiteral("open.wav")), wav_file::tone(second)));
    CuePlayer player(folder.path());
    {
        const AudioMixer mixer;
        ASSERT_TRUE(mixer.is_open());
        player.play(QStringLiteral("open.wav"), CueRule::always, false);
        ASSERT_EQ(player.started().size(), 1u);
    }
    player.play(QStringLiteral("open.wav"), CueRule::always, false);
    EXPECT_EQ(player.started().size(), 1u);
    EXPECT_EQ(player.chunks_held(), 0);
}

}  // namespace
