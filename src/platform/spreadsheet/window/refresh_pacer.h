#pragma once
// Runs a refresh at most once per interval however often it is asked for, and never leaves a
// request unanswered: a request inside the interval is answered once the interval is over, at the
// next request or, when the event loop runs, by a timer.

#include "window/pacing_clock.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

namespace spreadsheet {

// Ten refreshes a second: the window keeps up with a build for the eye, while a build of hundreds
// of sheets spends its time on the sheets, not on showing them.
inline constexpr std::chrono::milliseconds window_refresh_interval{100};

class RefreshPacer {
public:
    // The clock must outlive the pacer.
    explicit RefreshPacer(std::function<void()> refresh, PacingClock& clock = steady_pacing_clock(),
                          std::chrono::milliseconds interval = window_refresh_interval);
    // Refreshes now when the last refresh is an interval ago (or there was none), else later.
    void request();
    // Refreshes now, whenever the last refresh was.
    void refresh_now();
    bool pending() const { return pending_; }

private:
    std::function<void()> refresh_;
    PacingClock& clock_;
    std::chrono::milliseconds interval_;
    std::optional<PacingClock::time_point> last_refresh_end_;
    QTimer trailing_;
    bool pending_ = false;
};

}  // namespace spreadsheet
