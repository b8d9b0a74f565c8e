#include "manual_pacing_clock.h"

#include <algorithm>

namespace spreadsheet::testing {

namespace {

// Longer than any test runs: a timer started for this clock stays active, and stoppable, until
// the clock says it is due.
constexpr std::chrono::hours held{24};

}  // namespace

void ManualPacingClock::start(QTimer& timer, std::chrono::milliseconds delay) {
    std::erase_if(alarms_, [&](const Alarm& alarm) { return alarm.timer == &timer; });
    timer.start(held);
    alarms_.push_back({&timer, now_ + delay});
    release_due_timers();
}

void ManualPacingClock::advance(std::chrono::milliseconds step) {
    now_ += step;
    release_due_timers();
}

void ManualPacingClock::release_due_timers() {
    std::erase_if(alarms_, [this](const Alarm& alarm) {
        if (alarm.timer.isNull()) return true;
        if (alarm.due > now_) return false;
        if (alarm.timer->isActive()) alarm.timer->start(0);
        return true;
    });
}

}  // namespace spreadsheet::testing
