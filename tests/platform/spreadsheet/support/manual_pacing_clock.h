#pragma once
// A pacing clock that stands still until the test moves it on, so that what a test of the
// refresh pacing sees does not depend on how fast the machine runs.

#include "window/pacing_clock.h"

#include <QPointer>

#include <vector>

namespace spreadsheet::testing {

class ManualPacingClock : public PacingClock {
public:
    time_point now() const override { return now_; }
    // The timer waits for this clock alone: wall time never makes it time out.
    void start(QTimer& timer, std::chrono::milliseconds delay) override;
    // Moves the time on; the timers due by then time out at the next return to the event loop.
    void advance(std::chrono::milliseconds step);

private:
    struct Alarm {
        QPointer<QTimer> timer;
        time_point due;
    };
    void release_due_timers();

    time_point now_{};
    std::vector<Alarm> alarms_;
};

}  // namespace spreadsheet::testing
