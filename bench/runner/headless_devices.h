#pragma once
// The devices a benchmark runs on where nobody watches or listens.

namespace bench {

// Sets QT_QPA_PLATFORM to offscreen and SDL_AUDIODRIVER to dummy unless the environment already
// names a platform or driver; call it before the Qt application is made.
void use_headless_devices();

}  // namespace bench
