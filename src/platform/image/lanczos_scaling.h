#pragma once
// Picture scaling with a Lanczos filter.

#include <QImage>

namespace platform {

// The picture scaled to width × height with a Lanczos (a = 3) filter, separably, in both
// directions (enlarging and reducing). Throws std::invalid_argument for a null picture or a
// size below 1.
QImage lanczos_scaled(const QImage& picture, int width, int height);

}  // namespace platform
