// The heading and the ten title pictures of the resources pane.
#pragma once

#include "picture.h"

namespace assets {

// resource_img.png and resource/resource_1.png ... resource_10.png.
Pictures resource_pictures();

}  // namespace assets
