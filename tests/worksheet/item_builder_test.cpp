// Items of every mode: texts, separators, blanking rules and their distributions, the scramble.

#include "blank_rules.h"
#include "item_builder.h"
#include "sentence_scramble.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using worksheet::Mode;

// Inserts the pairs in the order listed; the item tests below rely on that order being kept.
bank::BankUnit unit_of(std::initializer_list<std::pair<QString, QString>> entries) {
    bank::BankUnit unit;
    for (const auto& [key, value] : entries) unit.insert(key, value);
    return unit;
}

// Returns the 1-based positions where the blanked text has '_' but the entry does not, so
// underscores already in the entry are ignored. It indexes the entry by the blanked text's length,
// so both must be the same size. For example, "book" blanked as "b_ok" gives {2}.
std::vector<int> blanked_positions(const QString& entry, const QString& blanked) {
    std::vector<int> positions;
    for (int i = 0; i < blanked.size(); ++i)
        if (blanked[i] == QLatin1Char('_') && entry[i] != QLatin1Char('_')) positions.push_back(i + 1);
    return positions;
}

// An empty answer means the mode is expected to produce no answer list at all.
struct FixedTextCase {
    Mode mode;
    QString question;
    QString answer;
};

TEST(ItemBuilder, WordModesWithoutDrawsJoinEntryAndGlossByTwoSpaces) {
    const bank::BankUnit unit = unit_of({{"pencil box", QStringLiteral("铅笔盒")}});
    // Chinese shows the gloss and answers with "gloss  entry", English does the reverse, and
    // chinese_english shows "entry  gloss" with no answers.
    const std::vector<FixedTextCase> cases{
        {Mode::chinese, QStringLiteral("铅笔盒"), QStringLiteral("铅笔盒  pencil box")},
        {Mode::english, "pencil box", QStringLiteral("pencil box  铅笔盒")},
        {Mode::chinese_english, QStringLiteral("pencil box  铅笔盒"), QString()},
    };
    worksheet::RandomGenerator random(1);
    for (const FixedTextCase& c : cases) {
        const worksheet::UnitItems items = worksheet::item_builder(unit, c.mode, random);
        ASSERT_EQ(items.all_questions.size(), 1);
        EXPECT_EQ(items.all_questions[0], c.question);
        // tishu is the item count, so one entry gives 1.
        EXPECT_EQ(items.tishu, 1);
        if (c.answer.isEmpty())
            EXPECT_TRUE(items.all_questions_answer.isEmpty());
        else
            EXPECT_EQ(items.all_questions_answer, QStringList{c.answer});
    }
}

TEST(ItemBuilder, KeepsUnitOrderAndGivesTheSameItemsOnEveryCallWithoutDraws) {
    const bank::BankUnit unit = unit_of({{"ruler", QStringLiteral("尺子")}, {"red", QStringLiteral("红色；红色的")},
                                         {"I'm = I am", QStringLiteral("我是")}});
    // The same generator is passed to both calls, so equal results show the mode's output does not
    // depend on the generator's state.
    worksheet::RandomGenerator random(7);
    const auto first = worksheet::item_builder(unit, Mode::english, random);
    const auto second = worksheet::item_builder(unit, Mode::english, random);
    EXPECT_EQ(first.all_questions, (QStringList{"ruler", "red", "I'm = I am"}));
    EXPECT_EQ(first.all_questions, second.all_questions);
    // Index 1 is "red", the second inserted pair; its full-width semicolon gloss must pass through
    // unchanged.
    EXPECT_EQ(first.all_questions_answer[1], QStringLiteral("red  红色；红色的"));
    EXPECT_EQ(first.tishu, 3);
}

TEST(ItemBuilder, BlankModesShowTheBlankedEntryThenTheGlossAndAnswerWithTheEntry) {
    const bank::BankUnit unit = unit_of({{"a", QStringLiteral("一个")}, {"I", QStringLiteral("我")}});
    worksheet::RandomGenerator random(3);
    for (Mode mode : {Mode::tiankong_A, Mode::tiankong_B, Mode::tiankong_AB}) {
        const auto items = worksheet::item_builder(unit, mode, random);
        // Each entry has a single letter, so all three blank modes are expected to give the same
        // question with that letter blanked.
        EXPECT_EQ(items.all_questions, (QStringList{QStringLiteral("_  一个"), QStringLiteral("_  我")}));
        EXPECT_EQ(items.all_questions_answer, (QStringList{QStringLiteral("a  一个"), QStringLiteral("I  我")}));
    }
}

// With a seeded generator and many draws, the share of each blanked position.
std::map<std::vector<int>, double> blank_shares(const QString& entry, QString (*rule)(const QString&, worksheet::RandomGenerator&),
                                                int draws) {
    // The fixed seed makes the shares reproducible from run to run.
    worksheet::RandomGenerator random(20260415);
    std::map<std::vector<int>, double> shares;
    // Each draw adds 1/draws to the share of its position set, so the shares sum to 1.
    for (int i = 0; i < draws; ++i) shares[blanked_positions(entry, rule(entry, random))] += 1.0 / draws;
    return shares;
}

TEST(BlankRules, TiankongABlanksTheFirstOccurrenceOfTheDrawnLetter) {
    const auto banana = blank_shares("banana", worksheet::tiankong_A, 60000);
    // The shares follow letter counts over six letters, each blanked at its first occurrence: a is
    // 3/6 at 2, n is 2/6 at 3, and b is 1/6 at 1.
    ASSERT_EQ(banana.size(), 3u);
    EXPECT_NEAR(banana.at({2}), 1.0 / 2, 0.01);   // any of the three a's
    EXPECT_NEAR(banana.at({3}), 1.0 / 3, 0.01);   // either n
    EXPECT_NEAR(banana.at({1}), 1.0 / 6, 0.01);   // the b

    struct Case { QString entry; std::vector<std::vector<int>> possible; };
    const std::vector<Case> cases{
        {"Good morning!", {{1}, {2}, {4}, {6}, {8}, {9}, {10}, {12}}},  // o of "morning" blanks position 2
        {"I'm = I am", {{1}, {3}, {9}}},                                 // the second I blanks position 1; m of am, 3
        {"T-shirt", {{1}, {3}, {4}, {5}, {6}, {7}}},                    // t and T are different letters
        {"first (1st)", {{1}, {2}, {3}, {4}, {5}}},                     // the s and t of 1st blank in first
    };
    // Each drawn set must be in the list, and the size check below then means every listed set
    // appeared at least once in 4000 draws.
    for (const Case& c : cases) {
        const auto shares = blank_shares(c.entry, worksheet::tiankong_A, 4000);
        for (const auto& [positions, share] : shares)
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), positions), c.possible.end())
                << c.entry.toStdString() << " blanked position " << positions.front();
        EXPECT_EQ(shares.size(), c.possible.size()) << c.entry.toStdString();
    }
}

TEST(BlankRules, TiankongBBlanksTwoLettersAtTheirFirstOccurrences) {
    // banana: two a's → 2 and 4; two n's → 3 and 5; an a and an n → 2 and 3; the b and an a → 1 and 2;
    // the b and an n → 1 and 3.
    const auto banana = blank_shares("banana", worksheet::tiankong_B, 60000);
    // Two different letter positions are drawn in order out of six, giving 30 ordered pairs. The
    // two a's give 3·2 = 6, the two n's 2, an a and an n 12, the b and an a 6, and the b and an n
    // 4, which sums to 30.
    const double pairs = 6.0 * 5.0;
    EXPECT_NEAR(banana.at({2, 4}), 3 * 2 / pairs, 0.01);
    EXPECT_NEAR(banana.at({3, 5}), 2 * 1 / pairs, 0.01);
    EXPECT_NEAR(banana.at({2, 3}), 2 * 3 * 2 / pairs, 0.01);
    EXPECT_NEAR(banana.at({1, 2}), 2 * 3 / pairs, 0.01);
    EXPECT_NEAR(banana.at({1, 3}), 2 * 2 / pairs, 0.01);
    EXPECT_EQ(banana.size(), 5u);

    // Book has four positions with the o's at 2 and 3. A pair of o's maps to their first two
    // occurrences.
    const auto book = blank_shares("book", worksheet::tiankong_B, 8000);
    // two o's → 2 and 3; the b and an o → 1 and 2; the k and an o → 2 and 4; the b and the k → 1 and 4.
    EXPECT_EQ(book.size(), 4u);
    EXPECT_TRUE(book.count({2, 3}) && book.count({1, 2}) && book.count({2, 4}) && book.count({1, 4}));
    const auto i_am = blank_shares("I'm = I am", worksheet::tiankong_B, 8000);
    EXPECT_TRUE(i_am.count({1, 7}));   // the two I's
}

TEST(BlankRules, TiankongBAlwaysHasTwoMoreBlanksOnlyAtLetters) {
    worksheet::RandomGenerator random(11);
    for (const QString& entry : {QStringLiteral("Good morning!"), QStringLiteral("I'm = I am"), QStringLiteral("T-shirt"),
                                 QStringLiteral("first (1st)"), QStringLiteral("how about ..."), QStringLiteral("banana")}) {
        // There are 500 draws per entry. The blanked text keeps its length, gains exactly two
        // underscores, and changes only letters. Digits in "1st", dots and spaces must stay as
        // they are.
        for (int i = 0; i < 500; ++i) {
            const QString blanked = worksheet::tiankong_B(entry, random);
            ASSERT_EQ(blanked.size(), entry.size());
            EXPECT_EQ(blanked.count(QLatin1Char('_')), entry.count(QLatin1Char('_')) + 2) << blanked.toStdString();
            for (int p = 0; p < entry.size(); ++p) {
                if (blanked[p] != entry[p]) {
                    EXPECT_TRUE(entry[p].isLetter()) << blanked.toStdString();
                }
            }
        }
    }
}

TEST(BlankRules, TiankongABChoosesOneOrTwoBlanksAboutEvenly) {
    worksheet::RandomGenerator random(5);
    int two = 0;
    const int draws = 20000;
    // Banana has no underscores of its own, so the underscore count is the number of blanks that
    // were drawn.
    for (int i = 0; i < draws; ++i) two += worksheet::tiankong_AB("banana", random).count(QLatin1Char('_')) == 2;
    // With 20000 draws a tolerance of 0.02 is wide enough for an even split to pass reliably.
    EXPECT_NEAR(two / double(draws), 0.5, 0.02);
}

TEST(BlankRules, RefusesEntriesWithTooFewLettersInsteadOfDrawingForever) {
    worksheet::RandomGenerator random(1);
    // Covers an empty entry, a digit only, one letter followed by a mark, and digits with
    // punctuation. All are refused, while a bare "a" is accepted.
    for (const QString& entry : {QString(), QStringLiteral("1"), QStringLiteral("I."), QStringLiteral("12 !")}) {
        EXPECT_FALSE(worksheet::entry_can_be_blanked(entry)) << entry.toStdString();
        // Throwing is expected in place of drawing again and again for letters that cannot be
        // found.
        EXPECT_THROW(worksheet::tiankong_A(entry, random), std::invalid_argument);
        EXPECT_THROW(worksheet::tiankong_B(entry, random), std::invalid_argument);
    }
    EXPECT_TRUE(worksheet::entry_can_be_blanked("a"));
}

TEST(ItemBuilder, RefusesAUnitWithAnUnbuildableEntryBeforeAnyDraw) {
    // A single entry whose key and value are both empty.
    const bank::BankUnit placeholder = unit_of({{QString(), QString()}});
    worksheet::RandomGenerator random(9);
    // The copy is compared afterwards, so RandomGenerator must be copyable and comparable with ==.
    const worksheet::RandomGenerator before = random;
    EXPECT_THROW(worksheet::item_builder(placeholder, Mode::liancichengju, random), worksheet::UnbuildableUnit);
    EXPECT_THROW(worksheet::item_builder(placeholder, Mode::chinese, random), worksheet::UnbuildableUnit);
    // The bad entry comes second. "Hi Hi." has two equal tokens, so no order that differs from the
    // sentence exists, and the check must cover every entry before any scramble draws.
    const bank::BankUnit late_bad = unit_of({{"Hello, Wang Bing.", "x"}, {"Hi Hi.", "x"}});
    EXPECT_THROW(worksheet::item_builder(late_bad, Mode::liancichengju, random), worksheet::UnbuildableUnit);
    // Equality shows that none of the three refused calls consumed a draw.
    EXPECT_EQ(random, before) << "the generator was drawn from";
}

struct ScrambleCase {
    QString sentence;
    QStringList tokens;
    QString end_mark;   // empty: the sentence stops on a letter or digit
};

TEST(SentenceScramble, TokensEndMarkAndEmptyTokens) {
    // Commas and the final mark are dropped from tokens. Punctuation standing alone between
    // spaces, such as " ?" or " ... ", and a leading space each leave an empty token. "Mr." loses
    // its dot.
    const std::vector<ScrambleCase> cases{
        {"Hello, Wang Bing.", {"Hello", "Wang", "Bing"}, "."},
        {"What subjects does he like ?", {"What", "subjects", "does", "he", "like", ""}, "?"},
        {" I'm Liu Tao.", {"", "I'm", "Liu", "Tao"}, "."},
        {"Mmm ... This sandwich is yummy!", {"Mmm", "", "This", "sandwich", "is", "yummy"}, "!"},
        {"He said,\"Look!\"", {"He", "said\"Look\""}, "\""},
        {"Mr. Green is here.", {"Mr", "Green", "is", "here"}, "."},
        // A date line has no final mark: nothing follows the words or the writing line.
        {"Sunday, 20th September", {"Sunday", "20th", "September"}, ""},
        {"It is May 20", {"It", "is", "May", "20"}, ""},
    };
    worksheet::RandomGenerator random(2);
    for (const ScrambleCase& c : cases) {
        EXPECT_EQ(worksheet::sentence_tokens(c.sentence), c.tokens) << c.sentence.toStdString();
        const auto scrambled = worksheet::scramble_sentence(c.sentence, random);
        // The answer has three lines: the scrambled tokens with the mark, an empty line, and the
        // original sentence.
        const QStringList lines = scrambled.answer.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3);
        // The end mark follows the tokens after one space, and the suffix is empty when the
        // sentence has no mark.
        const QString mark_suffix = c.end_mark.isEmpty() ? QString() : QLatin1Char(' ') + c.end_mark;
        ASSERT_TRUE(lines[0].endsWith(mark_suffix)) << lines[0].toStdString();
        EXPECT_EQ(lines[1], QString());
        EXPECT_EQ(lines[2], c.sentence);
        // Tokens on the scrambled line are separated by two spaces.
        QStringList shuffled = lines[0].chopped(mark_suffix.size()).split(QStringLiteral("  "));
        EXPECT_NE(shuffled, c.tokens);
        // Sorting both lists shows the scramble holds the same tokens, only reordered.
        std::sort(shuffled.begin(), shuffled.end());
        QStringList sorted = c.tokens;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(shuffled, sorted) << lines[0].toStdString();
        const QStringList question = scrambled.question.split(QLatin1Char('\n'));
        ASSERT_EQ(question.size(), 3);
        EXPECT_EQ(question[0], lines[0]);
        // The question's last line is underscores only, followed directly by the end mark.
        const QString writing_line = question[2].chopped(c.end_mark.size());
        EXPECT_EQ(writing_line, QString(writing_line.size(), '_')) << question[2].toStdString();
        EXPECT_EQ(question[2], writing_line + c.end_mark);
    }
}

TEST(SentenceScramble, NeverTheSentencesOwnOrderAndTwoTokensAlwaysSwap) {
    worksheet::RandomGenerator random(4);
    for (int i = 0; i < 300; ++i) {
        // Two tokens allow only the swap. "you  Thank" is 10 characters, so the writing line is 20
        // underscores on every one of the 300 draws.
        EXPECT_EQ(worksheet::scramble_sentence("Thank you.", random).question, QStringLiteral("you  Thank .\n\n____________________."));
        const auto repeated = worksheet::scramble_sentence("Tim, Tim, come here.", random);
        // Swapping only the two Tims reproduces the sentence's own order, and such an order must
        // not be produced.
        EXPECT_FALSE(repeated.answer.startsWith("Tim  Tim  come  here .")) << "only the equal words changed places";
        EXPECT_FALSE(worksheet::scramble_sentence("Hello, Wang Bing.", random).answer.startsWith("Hello  Wang  Bing"));
    }
}

TEST(SentenceScramble, OrderIsUniformOverTheOrdersThatDiffer) {
    worksheet::RandomGenerator random(8);
    std::map<QString, int> seen;
    // Three tokens have 3! = 6 orders. Excluding the sentence's own leaves 5, each expected near
    // 1/5.
    for (int i = 0; i < 10000; ++i) ++seen[worksheet::scramble_sentence("Hello, Wang Bing.", random).answer.section('\n', 0, 0)];
    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [line, count] : seen) EXPECT_NEAR(count / 10000.0, 0.2, 0.02) << line.toStdString();
}

TEST(SentenceScramble, QuestionAndAnswerShareTheLineAndTheWritingLineFollowsItsLength) {
    worksheet::RandomGenerator random(6);
    const auto hello = worksheet::scramble_sentence("Hello, Wang Bing.", random);
    // Chopping removes the " ." that ends the first line.
    const QString line = hello.question.section('\n', 0, 0).chopped(2);
    // Hello (5), Wang (4) and Bing (4) make 13 characters, plus two 2-space separators, giving 17.
    // The writing line is twice that, 34.
    EXPECT_EQ(line.size(), 17);
    EXPECT_EQ(hello.question, line + QStringLiteral(" .\n\n") + QString(34, '_') + '.');
    EXPECT_EQ(hello.answer, line + QStringLiteral(" .\n\nHello, Wang Bing."));

    // The writing line follows the scrambled line, not the sentence: from "Look at this cat!" on,
    // the two spaces between words, the lost marks and empty tokens make the line longer.
    struct WritingLine { QString sentence; int line_length; int underscores; QString end_mark; };
    // The underscores are twice the line length, up to 80. Lines of 39 and 40 give 78 and 80,
    // while lines of 44 and 60 are held at 80.
    const std::vector<WritingLine> cases{
        {"aaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbb.", 39, 78, "."},
        {"aaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb.", 40, 80, "."},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.", 60, 80, "."},
        {"Look at this cat!", 19, 38, "!"},
        {"What subjects does he like ?", 32, 64, "?"},
        {"Mmm ... This sandwich is yummy!", 32, 64, "!"},
        {"It is May 20", 15, 30, ""},
        // 37 characters, but a line of 44: the line reaches the longest writing line.
        {"What do you want to be in the future?", 44, 80, "?"},
    };
    for (const WritingLine& c : cases) {
        const auto scrambled = worksheet::scramble_sentence(c.sentence, random);
        // The scrambled line carries an extra " ." (two characters) only when the sentence has a
        // mark.
        const qsizetype marked = c.end_mark.isEmpty() ? 0 : 2;
        EXPECT_EQ(scrambled.question.section('\n', 0, 0).size(), c.line_length + marked) << c.sentence.toStdString();
        EXPECT_EQ(scrambled.question.section('\n', 2, 2), QString(c.underscores, '_') + c.end_mark) << c.sentence.toStdString();
    }
}

TEST(ItemBuilder, SentenceModeBuildsFromTheKeysAndCountsThem) {
    const bank::BankUnit unit = unit_of({{"Look at this cat!", "Look at this cat"}, {"Hello, I'm Mike.", "Hello, I'm Mike."}});
    worksheet::RandomGenerator random(12);
    const auto items = worksheet::item_builder(unit, Mode::liancichengju, random);
    ASSERT_EQ(items.tishu, 2);
    // The answer ends with the key, which keeps its "!", not the value.
    EXPECT_TRUE(items.all_questions_answer[0].endsWith("\n\nLook at this cat!"));
    for (const QString& question : items.all_questions) {
        const QString line = question.section('\n', 0, 0).chopped(2);
        // The last character of each question is its end mark, since both sentences end in one.
        EXPECT_EQ(question.section('\n', 2, 2), QString(2 * line.size(), '_') + question.back()) << question.toStdString();
    }
}

}  // namespace
