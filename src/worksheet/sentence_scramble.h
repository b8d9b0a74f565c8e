#pragma once
// The 连词成句 item of one sentence: its words shuffled into a line the pupil puts in order.

#include "random_generator.h"

#include <QString>
#include <QStringList>

namespace worksheet {

// The tokens of a sentence: every "," "." "?" "!" removed, then split at each single space,
// empty tokens kept.
QStringList sentence_tokens(const QString& sentence);

// Whether the sentence can be scrambled: it is not empty and its tokens are not all the same
// text (otherwise no order differs from the sentence's own and the shuffle would never end).
bool sentence_can_be_scrambled(const QString& sentence);

struct ScrambledSentence {
    QString question;   // line, [" ", end mark,] two line feeds, writing line[, end mark]
    QString answer;     // line, [" ", end mark,] two line feeds, the sentence
};

// Shuffles the tokens until their order differs (as texts) from the sentence's own and joins them
// with two spaces. The end mark is the sentence's last character unless that is a letter or digit:
// then there is none, and the line and the writing line stand alone (no space, no mark). The
// writing line has min(80, 2 × length of the line) underscores.
ScrambledSentence scramble_sentence(const QString& sentence, RandomGenerator& random);

}  // namespace worksheet
