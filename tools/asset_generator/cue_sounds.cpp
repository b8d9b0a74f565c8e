#include "cue_sounds.h"

#include "data_folder.h"
#include "tone_synth.h"
#include "wav_file.h"

namespace assets {
namespace {

// Every cue is scaled to the same peak, about 4 dB below full scale.
constexpr double cue_peak = 0.6;

// Soft and short, like a wooden key.
const Timbre soft{{1.0, 0.12, 0.28, 0.0, 0.06}, 0.003, 0.07};
// A bell with a longer ring.
const Timbre bell{{1.0, 0.35, 0.12, 0.05}, 0.004, 0.16};
// Bright and clear, for the cues that report a result.
const Timbre glass{{1.0, 0.5, 0.25, 0.12, 0.06}, 0.006, 0.22};
// Reedy, for the warning.
const Timbre reed{{1.0, 0.6, 0.45, 0.3, 0.2, 0.1}, 0.008, 0.2};

struct VoicedNote {
    Note note;
    const Timbre* timbre;
};

struct CueRecipe {
    QString file_name;
    double seconds;
    std::vector<VoicedNote> notes;
    bool page_swish = false;
};

// Notes of one timbre following each other at a fixed spacing, each ringing to the end of the cue,
// spread across the stereo field from pan_from to pan_to.
std::vector<VoicedNote> arpeggio(const std::vector<int>& pitches, double spacing, double cue_seconds, double level,
                                 double pan_from, double pan_to, const Timbre& timbre) {
    std::vector<VoicedNote> notes;
    const double pan_step = pitches.size() > 1 ? (pan_to - pan_from) / double(pitches.size() - 1) : 0;
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const double start = spacing * double(i);
        notes.push_back({{start, cue_seconds - start, midi_pitch(pitches[i]), 0, level, pan_from + pan_step * double(i)}, &timbre});
    }
    return notes;
}

// Like an arpeggio, but each note stops after its own length.
std::vector<VoicedNote> run_of_notes(const std::vector<int>& pitches, double spacing, double length, double pan_from,
                                     double pan_to, const Timbre& timbre) {
    std::vector<VoicedNote> notes = arpeggio(pitches, spacing, 0, 1, pan_from, pan_to, timbre);
    for (VoicedNote& voiced : notes) voiced.note.length_seconds = length;
    return notes;
}

std::vector<CueRecipe> recipes() {
    return {
        {QStringLiteral("select.wav"), 0.14, {{{0, 0.14, midi_pitch(88)}, &soft}}},
        {QStringLiteral("select_2.wav"), 0.22, run_of_notes({81, 86}, 0.08, 0.14, -0.3, 0.3, soft)},
        {QStringLiteral("open.wav"), 0.5,
         {{{0, 0.45, midi_pitch(72), 0, 1, -0.2}, &bell}, {{0.12, 0.38, midi_pitch(79), 0, 1, 0.2}, &bell}}},
        {QStringLiteral("close.wav"), 0.45,
         {{{0, 0.4, midi_pitch(79), 0, 1, 0.2}, &bell}, {{0.12, 0.33, midi_pitch(72), 0, 1, -0.2}, &bell}}},
        {QStringLiteral("page.wav"), 0.3, {}, true},
        {QStringLiteral("page_2.wav"), 0.6, arpeggio({72, 76, 79, 84}, 0.09, 0.6, 1, -0.45, 0.45, glass)},
        {QStringLiteral("page_3.wav"), 0.4,
         {{{0, 0.12, 392, 784, 0.8, -0.2}, &soft}, {{0.1, 0.3, midi_pitch(81), 0, 1, 0.2}, &bell}}},
        {QStringLiteral("warning.wav"), 0.45,
         {{{0, 0.2, midi_pitch(76)}, &reed}, {{0.2, 0.25, midi_pitch(70)}, &reed}}},
        {QStringLiteral("add_super_chuti.wav"), 0.25,
         {{{0, 0.12, 520, 880, 1, -0.2}, &soft}, {{0.1, 0.15, midi_pitch(88), 0, 0.6, 0.2}, &bell}}},
        {QStringLiteral("chaojichuti_chexiao.wav"), 0.25,
         {{{0, 0.16, 880, 520, 1, 0.2}, &soft}, {{0.12, 0.13, midi_pitch(72), 0, 0.5, -0.2}, &soft}}},
        {QStringLiteral("chaojichuti_qingkong.wav"), 0.4, run_of_notes({79, 76, 72, 67}, 0.08, 0.14, 0.45, -0.45, soft)},
        {QStringLiteral("shuaxin.wav"), 0.4, arpeggio({74, 78, 81, 86, 90}, 0.04, 0.4, 0.8, -0.8, 0.8, bell)},
        {QStringLiteral("zairutimu.wav"), 0.3, run_of_notes({81, 81}, 0.12, 0.18, -0.3, 0.3, bell)},
    };
}

std::vector<qint16> render(const CueRecipe& recipe) {
    StereoBuffer buffer(recipe.seconds);
    if (recipe.page_swish) buffer.add_swish(0, recipe.seconds - 0.02, 1, -0.6, 0.6);
    for (const VoicedNote& voiced : recipe.notes) buffer.add_note(voiced.note, *voiced.timbre);
    return buffer.to_pcm(cue_peak);
}

}  // namespace

std::vector<SoundFile> cue_sounds() {
    std::vector<SoundFile> files;
    for (const CueRecipe& recipe : recipes()) files.push_back({in_data_folder(recipe.file_name), wav_from_samples(render(recipe))});
    return files;
}

}  // namespace assets
