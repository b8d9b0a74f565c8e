#pragma once
// Runs a piece of a test in a process of its own, bound to seconds of processor time rather than
// of the wall clock: a loop that never ends fails as surely on a loaded machine as on a quiet one,
// and a crash fails the check instead of the whole test program.

#include <functional>

// Whether `work` returns within `seconds` of processor time in a child process, without a crash.
// What `work` changes stays in the child.
bool finishes_within_processor_seconds(int seconds, const std::function<void()>& work);
