// A small additive synthesiser for the sound cues: enveloped notes and a noise swish
// mixed into a stereo buffer, then scaled to 16-bit PCM below full scale.
#pragma once

#include <QtGlobal>

#include <vector>

namespace assets {

// The sound of a note: relative levels of its harmonics (1st, 2nd, ...) and its envelope.
struct Timbre {
    std::vector<double> harmonics;
    double attack_seconds;
    double decay_seconds;  // time constant of the exponential fall after the attack
};

struct Note {
    double start_seconds;
    double length_seconds;
    double frequency_hz;
    double end_frequency_hz = 0;  // when non-zero, the pitch glides to it over the note
    double level = 1;
    double pan = 0;  // -1 left, 0 centre, 1 right
};

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double midi_pitch(int note_number);

class StereoBuffer {
public:
    explicit StereoBuffer(double seconds);

    void add_note(const Note& note, const Timbre& timbre);
    // Band-limited noise that swells and fades, moving from one side to the other (a page turning).
    void add_swish(double start_seconds, double length_seconds, double level, double pan_from, double pan_to);

    // Interleaved 16-bit samples, scaled so that the loudest sample reaches peak_share of full scale.
    std::vector<qint16> to_pcm(double peak_share) const;

private:
    void mix(std::size_t frame, double value, double pan);

    std::vector<double> left_;
    std::vector<double> right_;
};

}  // namespace assets
