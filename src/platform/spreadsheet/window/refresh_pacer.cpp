#include "window/refresh_pacer.h"

namespace spreadsheet {

RefreshPacer::RefreshPacer(std::function<void()> refresh, PacingClock& clock, std::chrono::milliseconds interval)
    : refresh_(std::move(refresh)), clock_(clock), interval_(interval) {
    trailing_.setSingleShot(true);
    QObject::connect(&trailing_, &QTimer::timeout, [this] {
        if (pending_) refresh_now();
    });
}

void RefreshPacer::request() {
    const PacingClock::time_point now = clock_.now();
    if (!last_refresh_end_ || now - *last_refresh_end_ >= interval_) {
        refresh_now();
        return;
    }
    pending_ = true;
    if (!trailing_.isActive())
        clock_.start(trailing_, std::chrono::ceil<std::chrono::milliseconds>(*last_refresh_end_ + interval_ - now));
}

void RefreshPacer::refresh_now() {
    trailing_.stop();
    pending_ = false;
    refresh_();
    // Counted from the end of the refresh, so that a slow refresh cannot take the whole build.
    last_refresh_end_ = clock_.now();
}

}  // namespace spreadsheet
