#pragma once
// The buttons 撤 销 and 清 空: take back the last queued unit, or the whole queue.

#include "super_context.h"

namespace super {

// The information box text for an empty queue, and the two status lines.
extern const QString nothing_queued_notice;
extern const QString undo_status;
extern const QString clear_status;

// 撤 销: after the cue (unless muted) removes the last unit and its count, shows the remaining
// total and the status line, and cuts the pane from the start of line k (k the queue's length
// before) to the end, adding a line break back while units are left. Whatever the pane shows, the
// same positional cut applies: logical lines, a picture one character of its line. An empty queue
// only shows the information box.
void chaojichuti_chexiao(SuperContext& context);

// 清 空: after the cue (unless muted) empties the queue and the pane whatever it shows, sets the
// label to 0 and writes the status line. An empty queue only shows the information box.
void chaojichuti_qingkong(SuperContext& context);

}  // namespace super
