#pragma once
// The seven exercise kinds, as the mode radio buttons name them.

#include "bank_address.h"

#include <QString>

#include <optional>

namespace worksheet {

enum class Mode { chinese, english, chinese_english, tiankong_A, tiankong_B, tiankong_AB, liancichengju };

// "中文", "英文", "中英文", "填空A", "填空B", "填空AB", "连词成句".
QString mode_text(Mode mode);
std::optional<Mode> mode_from_text(const QString& text);

// 连词成句 builds from the sentence bank, every other mode from the word bank.
bank::Kind bank_kind(Mode mode);

// Whether the mode has answer sheets (all but 中英文).
bool mode_has_answers(Mode mode);

}  // namespace worksheet
