#include "blank_rules.h"

#include <algorithm>
#include <stdexcept>

namespace worksheet {

namespace {

const QChar blank = QLatin1Char('_');

int uniform_index(int size, RandomGenerator& random) {
    return std::uniform_int_distribution<int>(0, size - 1)(random);
}

void blank_first_occurrence(QString& text, QChar letter) {
    const qsizetype position = text.indexOf(letter);
    if (position >= 0) text[position] = blank;
}

void require_blankable(const QString& entry) {
    if (!entry_can_be_blanked(entry))
        throw std::invalid_argument("entry has too few letters to be blanked: " + entry.toStdString());
}

}  // namespace

bool entry_can_be_blanked(const QString& entry) {
    const auto letters = std::count_if(entry.begin(), entry.end(), [](QChar c) { return c.isLetter(); });
    return entry.size() == 1 ? letters == 1 : letters >= 2;
}

QString tiankong_A(const QString& entry, RandomGenerator& random) {
    require_blankable(entry);
    QChar drawn;
    do drawn = entry[uniform_index(static_cast<int>(entry.size()), random)];
    while (!drawn.isLetter());
    QString result = entry;
    blank_first_occurrence(result, drawn);
    return result;
}

QString tiankong_B(const QString& entry, RandomGenerator& random) {
    if (entry.size() == 1) return tiankong_A(entry, random);
    require_blankable(entry);
    const int size = static_cast<int>(entry.size());
    QChar first, second;
    do {
        const int first_position = uniform_index(size, random);
        int second_position = uniform_index(size - 1, random);
        if (second_position >= first_position) ++second_position;
        first = entry[first_position];
        second = entry[second_position];
    } while (!first.isLetter() || !second.isLetter());
    QString result = entry;
    blank_first_occurrence(result, first);
    blank_first_occurrence(result, second);
    return result;
}

QString tiankong_AB(const QString& entry, RandomGenerator& random) {
    const int s_number = std::uniform_int_distribution<int>(1, 2)(random);
    return s_number == 1 ? tiankong_A(entry, random) : tiankong_B(entry, random);
}

}  // namespace worksheet
