#pragma once
// The sound device for the cues, opened once at start-up and closed at the end of the run.

#include <QString>

namespace platform {

class AudioMixer {
public:
    // Opens the device at 44,100 Hz, signed 16-bit samples in the machine's byte order,
    // 2 channels and a 1,024-sample buffer, then initialises the mixer library.
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool is_open() const { return open_; }
    // Why opening failed (the sound library's message); empty when open.
    const QString& failure() const { return failure_; }

    static constexpr int frequency = 44100;
    static constexpr int output_channels = 2;
    static constexpr int buffer_samples = 1024;
    // Cue channels: cues overlap, each on a channel of its own.
    static constexpr int cue_channels = 16;

private:
    bool open_ = false;
    QString failure_;
};

}  // namespace platform
