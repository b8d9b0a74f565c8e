#include "audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

AudioMixer::AudioMixer() {
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that nobody reads, and the
    // program could no longer be stopped from outside.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure_ = QString::fromUtf8(SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, output_channels, buffer_samples) != 0) {
        failure_ = QString::fromUtf8(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The library's general initialisation. Cues are WAV, which needs no optional decoder,
    // so no decoder flag is asked for and nothing here can be missing.
    Mix_Init(0);
    Mix_AllocateChannels(cue_channels);
    open_ = true;
}

AudioMixer::~AudioMixer() {
    if (!open_) {
        return;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
