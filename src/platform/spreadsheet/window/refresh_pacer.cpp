#include "window/refresh_pacer.h"

namespace spreadsheet {

RefreshPacer::RefreshPacer(std::function<void()> refresh, std::chrono::milliseconds interval)
    : refresh_(std::move(refresh)), interval_(interval) {
    trailing_.setSingleShot(true);
    QObject::connect(&trailing_, &QTimer::timeout, [this] {
        if (pending_) refresh_now();
    });
}

void RefreshPacer::request() {
    const auto elapsed = std::chrono::milliseconds(since_refresh_.isValid() ? since_refresh_.elapsed() : 0);
    if (!since_refresh_.isValid() || elapsed >= interval_) {
        refresh_now();
        return;
    }
    pending_ = true;
    if (!trailing_.isActive()) trailing_.start(interval_ - elapsed);
}

void RefreshPacer::refresh_now() {
    trailing_.stop();
    pending_ = false;
    refresh_();
    // Counted from the end of the refresh, so that a slow refresh cannot take the whole build.
    since_refresh_.start();
}

}  // namespace spreadsheet
