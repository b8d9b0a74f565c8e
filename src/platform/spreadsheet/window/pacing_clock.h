#pragma once
// The time a refresh pacer goes by. The program paces by the machine's steady clock; a test
// passes a clock it moves on itself, so that what it sees does not depend on the machine's speed.

#include <QTimer>

#include <chrono>

namespace spreadsheet {

class PacingClock {
public:
    using time_point = std::chrono::steady_clock::time_point;
    virtual ~PacingClock() = default;
    virtual time_point now() const = 0;
    // Starts the single-shot `timer` so that it times out, from the event loop, once `delay` has
    // passed by this clock. Stopping the timer or starting it again cancels the earlier start.
    virtual void start(QTimer& timer, std::chrono::milliseconds delay) = 0;
};

// The machine's steady clock, shared by every pacer of the program.
PacingClock& steady_pacing_clock();

}  // namespace spreadsheet
