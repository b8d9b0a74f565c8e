#include "audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using platform::AudioMixer;

TEST(AudioMixer, OpensWithTheCueFormat) {
    const AudioMixer mixer;
    ASSERT_TRUE(mixer.is_open()) << mixer.failure().toStdString();
    EXPECT_TRUE(mixer.failure().isEmpty());
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    EXPECT_EQ(frequency, 44100);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(Mix_AllocateChannels(-1), AudioMixer::cue_channels);
}

TEST(AudioMixer, ClosesWhenDestroyed) {
    { const AudioMixer mixer; ASSERT_TRUE(mixer.is_open()); }
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    const AudioMixer reopened;
    EXPECT_TRUE(reopened.is_open()) << reopened.failure().toStdString();
}

// Points SDL at an audio driver that does not exist, for the life of the object.
class MissingAudioDriver {
public:
    MissingAudioDriver() {
        const char* current = std::getenv("SDL_AUDIODRIVER");
        had_value_ = current != nullptr;
        if (had_value_) {
            previous_ = current;
        }
        setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    }
    ~MissingAudioDriver() {
        if (had_value_) {
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    bool had_value_ = false;
    std::string previous_;
};

TEST(AudioMixer, ReportsADeviceThatCannotBeOpened) {
    const MissingAudioDriver no_driver;
    const AudioMixer mixer;
    EXPECT_FALSE(mixer.is_open());
    EXPECT_FALSE(mixer.failure().isEmpty());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
