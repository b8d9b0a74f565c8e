#pragma once
// The unit buttons inside one grade panel.

#include "unit_button_wiring.h"
#include "unit_grid.h"

#include "bank_address.h"

class QFrame;

namespace shell {

// Unit and blank buttons are this wide and high, in characters and lines of their font.
inline constexpr int unit_button_characters = 27;
inline constexpr int unit_button_lines = 1;
// Spacing of the grid: above and below the column-0 buttons of odd rows, and left and right of
// every button of column 1.
inline constexpr int odd_row_spacing = 5;
inline constexpr int middle_column_spacing = 20;

// Replaces the panel's buttons by the grid's. A unit button is named b_<row name>, captioned for
// the edition, shows the hand pointer (the whole-semester ones white on gray) and has its clicks
// wired to its own row; a blank button has no caption and no action. The unit buttons are made
// first, in grid order, then the blank ones. The panel takes the grid's size.
void fill_unit_panel(QFrame& panel, const UnitGrid& grid, bank::Edition edition, const UnitButtonClicks& clicks);

}  // namespace shell
