#pragma once
// The line of the preview pane that lists one queued unit.

#include "exercise_mode.h"
#include "unit_member_table.h"

#include <QString>

namespace super {

// "已添加：译林版_一年级（上册）_Unit 3_单词_10题" and a line break; a whole semester reads
// "Unit 1-8", "Unit 1-6" or "Unit 1-4" as the edition has it, 连词成句 names its kind.
QString queue_listing_line(const worksheet::UnitTableRow& row, bank::Edition edition, worksheet::Mode mode, int count);

}  // namespace super
