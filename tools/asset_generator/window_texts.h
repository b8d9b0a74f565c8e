// The texts of the main window that the help pictures show, taken from the program itself, so
// a picture reads what the window reads.
#pragma once

#include <QString>

namespace assets::window_text {

// The caption of a unit button under 译林版, as "Unit 3 (上册)" or "Unit 1-8 (上册)"; the row is
// named as in the unit table ("grade_4_up_unit_3").
QString unit_button(const char* row_name);

// The unit's line of the queue listing in the mode 中文 under 译林版, with its item count, as
// "已添加：译林版_四年级（上册）_Unit 3_单词_18题".
QString listing_line(const char* row_name);
// The unit's item count, as its listing line and the count label have it.
int item_count(const char* row_name);

}  // namespace assets::window_text
