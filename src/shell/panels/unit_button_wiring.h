#pragma once
// The one place where a unit button's clicks are wired, for the grid the panels start with and
// for every grid an edition switch lays: the left click runs the unit operation of the button's
// row, the right click the super worksheet's queue handler of the same row.

#include "unit_member_table.h"

#include <functional>

class QPushButton;

namespace shell {

using UnitClick = std::function<void(const worksheet::UnitTableRow&)>;

struct UnitButtonClicks {
    UnitClick left;    // the unit operation
    UnitClick right;   // the queue handler
};

// Left: the button's click, by mouse or keyboard. Right: a press of the right mouse button, or
// the context-menu key while the button has the focus. Each runs with the button's own row; the
// connections go when the button goes.
void wire_unit_button(QPushButton& button, const worksheet::UnitTableRow& row, const UnitButtonClicks& clicks);

}  // namespace shell
