// PCM WAV files in the format the program's mixer opens: 44,100 Hz, 16-bit, stereo.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace assets {

constexpr int wav_sample_rate = 44100;
constexpr int wav_channels = 2;
constexpr int wav_bits_per_sample = 16;

// A complete RIFF/WAVE file holding the samples, left and right interleaved.
QByteArray wav_from_samples(const std::vector<qint16>& interleaved);

}  // namespace assets
