#pragma once
// The largest picture each kind of place draws from the data folder; a larger one is refused
// before it is decoded and the place shows nothing. Each holds the largest shipped picture of its
// kind with room to spare.

#include <QSize>

namespace shell {

// A picture button of the toolbar, the order panel or a picture window: the toolbar is a strip of
// 30-pixel buttons, the widest shipped one 243 × 30.
inline constexpr QSize max_button_picture_size{400, 60};

// The picture of a secondary window, drawn at its top-left corner: no window of the program is
// larger than a full HD screen, and the largest shipped picture is 1280 × 715.
inline constexpr QSize max_window_picture_size{1920, 1080};

}  // namespace shell
