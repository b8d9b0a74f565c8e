#pragma once
// The right click of every unit button: queues the unit for the super worksheet.

#include "super_context.h"
#include "unit_member_table.h"

namespace super {

// The status line while units are queued.
extern const QString queue_status;

// The contributor's name in super_chuti_list: "super_" + the row's name.
QString contributor_name(const worksheet::UnitTableRow& row);
// The row of a contributor's name; nullptr for a name that is none.
const worksheet::UnitTableRow* contributor_row(const QString& contributor);

// Counts the unit in the mode and edition in force, queues its contributor with that count and
// edition, lists it in the preview pane (emptied first when the queue was empty), shows the new
// total on the count label, writes the status line and plays add_super_chuti.wav unless muted.
// A unit the edition cannot build in the mode (no sentences, no such unit) queues nothing: the
// status box says why, in the unit build's words.
void append_unit(const worksheet::UnitTableRow& row, SuperContext& context);

}  // namespace super
