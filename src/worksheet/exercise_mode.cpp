#include "exercise_mode.h"

#include <array>
#include <utility>

namespace worksheet {

namespace {

const std::array<std::pair<Mode, const char16_t*>, 7> mode_texts{{
    {Mode::chinese, u"中文"},
    {Mode::english, u"英文"},
    {Mode::chinese_english, u"中英文"},
    {Mode::tiankong_A, u"填空A"},
    {Mode::tiankong_B, u"填空B"},
    {Mode::tiankong_AB, u"填空AB"},
    {Mode::liancichengju, u"连词成句"},
}};

}  // namespace

QString mode_text(Mode mode) {
    for (const auto& [candidate, text] : mode_texts)
        if (candidate == mode) return QString::fromUtf16(text);
    return {};
}

std::optional<Mode> mode_from_text(const QString& text) {
    for (const auto& [mode, candidate] : mode_texts)
        if (text == QString::fromUtf16(candidate)) return mode;
    return std::nullopt;
}

bank::Kind bank_kind(Mode mode) { return mode == Mode::liancichengju ? bank::Kind::liancichengju : bank::Kind::word; }

bool mode_has_answers(Mode mode) { return mode != Mode::chinese_english; }

}  // namespace worksheet
