// Pictures of the secondary windows: instructions, sibling product and reseller.
#pragma once

#include "picture.h"

namespace assets {

// 1280 x 685: the super worksheet explained step by step.
Picture super_worksheet_instructions_picture();
// 1280 x 715: the arithmetic worksheet generator of the same product family.
Picture sibling_product_picture();
// 900 x 570: the reseller programme; leaves room for the voice button at (858, 230).
Picture reseller_picture();
// The voice button of the reseller window, 36 x 36.
Picture voice_button_picture();

}  // namespace assets
