#include "item_builder.h"

#include "blank_rules.h"
#include "sentence_scramble.h"

namespace worksheet {

UnbuildableUnit::UnbuildableUnit(const QString& entry)
    : std::runtime_error("no item can be built from the entry \"" + entry.toStdString() + "\""), entry_(entry) {}

namespace {

// The eleven word lists: every word mode fills all of them, then the mode picks its pair.
struct WordLists {
    QStringList chinese, chinese_answer;
    QStringList english, english_answer;
    QStringList chinese_english;
    QStringList tiankong_A, tiankong_A_answer;
    QStringList tiankong_B, tiankong_B_answer;
    QStringList tiankong_AB, tiankong_AB_answer;
};

void check_buildable(const bank::BankUnit& unit, Mode mode) {
    for (const bank::BankEntry& entry : unit.entries()) {
        const bool buildable = mode == Mode::liancichengju ? sentence_can_be_scrambled(entry.key)
                                                           : entry_can_be_blanked(entry.key);
        if (!buildable) throw UnbuildableUnit(entry.key);
    }
}

void append_word_items(WordLists& lists, const QString& e, const QString& g, RandomGenerator& random) {
    const QString entry_then_gloss = e + entry_gloss_separator + g;
    lists.chinese << g;
    lists.chinese_answer << g + entry_gloss_separator + e;
    lists.english << e;
    lists.english_answer << entry_then_gloss;
    lists.chinese_english << entry_then_gloss;
    lists.tiankong_A << tiankong_A(e, random) + entry_gloss_separator + g;
    lists.tiankong_A_answer << entry_then_gloss;
    lists.tiankong_B << tiankong_B(e, random) + entry_gloss_separator + g;
    lists.tiankong_B_answer << entry_then_gloss;
    lists.tiankong_AB << tiankong_AB(e, random) + entry_gloss_separator + g;
    lists.tiankong_AB_answer << entry_then_gloss;
}

UnitItems select_word_lists(WordLists& lists, Mode mode) {
    switch (mode) {
    case Mode::chinese: return {lists.chinese, lists.chinese_answer, 0};
    case Mode::english: return {lists.english, lists.english_answer, 0};
    case Mode::chinese_english: return {lists.chinese_english, {}, 0};
    case Mode::tiankong_A: return {lists.tiankong_A, lists.tiankong_A_answer, 0};
    case Mode::tiankong_B: return {lists.tiankong_B, lists.tiankong_B_answer, 0};
    case Mode::tiankong_AB: return {lists.tiankong_AB, lists.tiankong_AB_answer, 0};
    case Mode::liancichengju: break;
    }
    return {};
}

UnitItems build_word_items(const bank::BankUnit& unit, Mode mode, RandomGenerator& random) {
    WordLists lists;
    for (const bank::BankEntry& entry : unit.entries()) append_word_items(lists, entry.key, entry.value, random);
    return select_word_lists(lists, mode);
}

UnitItems build_sentence_items(const bank::BankUnit& unit, RandomGenerator& random) {
    UnitItems items;
    for (const bank::BankEntry& entry : unit.entries()) {
        const ScrambledSentence scrambled = scramble_sentence(entry.key, random);
        items.all_questions << scrambled.question;
        items.all_questions_answer << scrambled.answer;
    }
    return items;
}

}  // namespace

UnitItems item_builder(const bank::BankUnit& unit, Mode mode, RandomGenerator& random) {
    check_buildable(unit, mode);
    UnitItems items = mode == Mode::liancichengju ? build_sentence_items(unit, random)
                                                  : build_word_items(unit, mode, random);
    items.tishu = unit.item_count();
    return items;
}

}  // namespace worksheet
