#include "window/pacing_clock.h"

namespace spreadsheet {

namespace {

class SteadyPacingClock : public PacingClock {
public:
    time_point now() const override { return std::chrono::steady_clock::now(); }
    void start(QTimer& timer, std::chrono::milliseconds delay) override { timer.start(delay); }
};

}  // namespace

PacingClock& steady_pacing_clock() {
    static SteadyPacingClock clock;
    return clock;
}

}  // namespace spreadsheet
