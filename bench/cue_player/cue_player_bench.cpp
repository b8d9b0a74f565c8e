// How long a handler waits for its cue: reading a WAV file and starting it on a channel.
// Runs on SDL's dummy audio driver unless SDL_AUDIODRIVER names another.

#include "audio_mixer.h"
#include "benchmark_run.h"
#include "headless_devices.h"
#include "cue_player.h"
#include "wav_file.h"

#include <QTemporaryDir>

#include <SDL_mixer.h>

#include <benchmark/benchmark.h>

namespace {

void BM_PlayCue(benchmark::State& state) {
    QTemporaryDir folder;
    const auto samples = static_cast<std::uint32_t>(state.range(0));
    if (!folder.isValid() || !wav_file::write(folder.filePath(QStringLiteral("cue.wav")),
                                              wav_file::tone(samples))) {
        state.SkipWithError("cannot write the cue file");
        return;
    }
    const platform::AudioMixer mixer;
    if (!mixer.is_open()) {
        state.SkipWithError("no sound device");
        return;
    }
    platform::CuePlayer player(folder.path());
    for (auto _ : state) {
        player.play(QStringLiteral("cue.wav"), platform::CueRule::always, false);
        state.PauseTiming();
        Mix_HaltChannel(-1);  // keep channels free, as cues that have ended
        state.ResumeTiming();
    }
    if (player.started().size() != player.requested().size()) {
        state.SkipWithError("a cue did not start");
    }
}
// A short click (0.1 s), a typical cue (0.5 s) and a long one (3 s).
BENCHMARK(BM_PlayCue)->Arg(4410)->Arg(22050)->Arg(132300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::use_headless_devices();
    return bench::run_benchmarks(argc, argv);
}
