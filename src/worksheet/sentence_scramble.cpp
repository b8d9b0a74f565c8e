#include "sentence_scramble.h"

#include <algorithm>
#include <stdexcept>

namespace worksheet {

namespace {

constexpr int longest_writing_line = 80;

QString writing_line(qsizetype line_length) {
    return QString(std::min<qsizetype>(longest_writing_line, 2 * line_length), QLatin1Char('_'));
}

// A sentence that stops on a letter or digit (a date line) has no mark to repeat.
QString end_mark(const QString& sentence) {
    const char32_t last = sentence.toUcs4().back();
    return QChar::isLetterOrNumber(last) ? QString() : QString::fromUcs4(&last, 1);
}

}  // namespace

QStringList sentence_tokens(const QString& sentence) {
    QString words = sentence;
    for (QChar mark : {QLatin1Char(','), QLatin1Char('.'), QLatin1Char('?'), QLatin1Char('!')}) words.remove(mark);
    return words.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

bool sentence_can_be_scrambled(const QString& sentence) {
    if (sentence.isEmpty()) return false;
    const QStringList tokens = sentence_tokens(sentence);
    return std::any_of(tokens.begin(), tokens.end(), [&](const QString& token) { return token != tokens.front(); });
}

ScrambledSentence scramble_sentence(const QString& sentence, RandomGenerator& random) {
    if (!sentence_can_be_scrambled(sentence))
        throw std::invalid_argument("sentence has no two different words: \"" + sentence.toStdString() + "\"");
    const QString biaodianfuhao = end_mark(sentence);
    const QStringList original = sentence_tokens(sentence);
    QStringList tokens = original;
    do std::shuffle(tokens.begin(), tokens.end(), random);
    while (tokens == original);
    const QString line = tokens.join(QStringLiteral("  "));
    const QString marked_line = biaodianfuhao.isEmpty() ? line : line + QLatin1Char(' ') + biaodianfuhao;
    const QString head = marked_line + QStringLiteral("\n\n");
    return {head + writing_line(line.size()) + biaodianfuhao, head + sentence};
}

}  // namespace worksheet
