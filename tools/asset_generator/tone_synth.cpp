#include "tone_synth.h"

#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace assets {
namespace {

constexpr double release_seconds = 0.02;
constexpr double two_pi = 2 * std::numbers::pi;

// Rises smoothly over the attack, falls exponentially, and closes to zero over the last moments,
// so no note starts or ends with a click.
double envelope(double t, double length, const Timbre& timbre) {
    if (t < timbre.attack_seconds) {
        const double rise = std::sin(0.5 * std::numbers::pi * t / timbre.attack_seconds);
        return rise * rise;
    }
    double level = std::exp(-(t - timbre.attack_seconds) / timbre.decay_seconds);
    const double remaining = length - t;
    if (remaining < release_seconds) level *= 0.5 - 0.5 * std::cos(std::numbers::pi * remaining / release_seconds);
    return level;
}

std::size_t frame_at(double seconds) { return std::size_t(std::lround(seconds * wav_sample_rate)); }

}  // namespace

double midi_pitch(int note_number) { return 440.0 * std::pow(2.0, (note_number - 69) / 12.0); }

StereoBuffer::StereoBuffer(double seconds) : left_(frame_at(seconds), 0.0), right_(frame_at(seconds), 0.0) {}

void StereoBuffer::mix(std::size_t frame, double value, double pan) {
    if (frame >= left_.size()) return;
    const double angle = (pan + 1) * std::numbers::pi / 4;
    left_[frame] += value * std::cos(angle);
    right_[frame] += value * std::sin(angle);
}

void StereoBuffer::add_note(const Note& note, const Timbre& timbre) {
    const std::size_t first = frame_at(note.start_seconds);
    const std::size_t count = frame_at(note.length_seconds);
    const double end_frequency = note.end_frequency_hz > 0 ? note.end_frequency_hz : note.frequency_hz;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / wav_sample_rate;
        const double frequency = note.frequency_hz * std::pow(end_frequency / note.frequency_hz, t / note.length_seconds);
        phase += two_pi * frequency / wav_sample_rate;
        double value = 0;
        for (std::size_t h = 0; h < timbre.harmonics.size(); ++h) value += timbre.harmonics[h] * std::sin(phase * double(h + 1));
        mix(first + i, value * note.level * envelope(t, note.length_seconds, timbre), note.pan);
    }
}

void StereoBuffer::add_swish(double start_seconds, double length_seconds, double level, double pan_from, double pan_to) {
    std::minstd_rand noise(20210411);
    const std::size_t first = frame_at(start_seconds);
    const std::size_t count = frame_at(length_seconds);
    double bright = 0;
    double dull = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double progress = double(i) / double(count);
        const double white = 2.0 * double(noise() - noise.min()) / double(noise.max() - noise.min()) - 1.0;
        const double bright_share = 0.08 + 0.25 * progress;
        bright += bright_share * (white - bright);
        dull += 0.02 * (white - dull);
        const double swell = std::sin(std::numbers::pi * progress);
        mix(first + i, (bright - dull) * level * swell * swell, pan_from + (pan_to - pan_from) * progress);
    }
}

std::vector<qint16> StereoBuffer::to_pcm(double peak_share) const {
    double peak = 0;
    for (std::size_t i = 0; i < left_.size(); ++i) peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
    const double scale = peak > 0 ? peak_share * 32767.0 / peak : 0.0;
    std::vector<qint16> samples;
    samples.reserve(left_.size() * 2);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        for (double value : {left_[i], right_[i]}) {
            samples.push_back(qint16(std::clamp<long>(std::lround(value * scale), -32767, 32767)));
        }
    }
    return samples;
}

}  // namespace assets
