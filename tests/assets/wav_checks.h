// An independent reader of RIFF/WAVE files and the rules a cue file must keep to be played by
// the program's mixer (44,100 Hz, signed 16-bit, stereo PCM).
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace asset_test {

struct WavSound {
    quint16 format_tag = 0;
    quint16 channels = 0;
    quint32 sample_rate = 0;
    quint32 byte_rate = 0;
    quint16 block_align = 0;
    quint16 bits_per_sample = 0;
    std::vector<qint16> samples;  // interleaved, when the data is 16-bit

    double seconds() const;
};

// Walks the file's chunks; nothing, with the reason in problem, when its structure is broken.
std::optional<WavSound> parse_wav(const QByteArray& bytes, QString* problem);

// Empty when the file is a playable cue of a length within the bounds: right format, no clipped
// samples, loud enough to hear, quiet at both ends (no click); otherwise the first rule it breaks.
QString playback_problem(const QByteArray& bytes, double shortest_seconds, double longest_seconds);

}  // namespace asset_test
