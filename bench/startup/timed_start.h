#pragma once
// The timed steps of the start-up benchmarks, each ending when what it opens is on the screen.

#include "shell_folders.h"

#include <benchmark/benchmark.h>

class QWidget;

namespace bench {

// Starts once, untimed, and ends: the version marker is written, so the next start is a second one.
void start_once(const shell::ShellFolders& folders);

// Times the start until the window is exposed; closing it afterwards is not timed. False, with
// the state's error, when the start-up stopped.
bool timed_start(const shell::ShellFolders& folders, benchmark::State& state);

// Waits until the shown `window` is exposed and its first paint is done. False, with the state's
// error, when it is not exposed.
bool wait_until_exposed(QWidget& window, benchmark::State& state);

}  // namespace bench
