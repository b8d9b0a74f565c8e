// The picture buttons of the main window's toolbar and the reseller button.
// Each picture's width makes it end where the next control of the toolbar starts.
#pragma once

#include "picture.h"

namespace assets {

Pictures toolbar_button_pictures();

}  // namespace assets
