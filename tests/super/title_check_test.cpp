// Titles that cannot become a file name here or on a Windows computer, and the shuffle of items
// with their answers.

#include "super_build.h"
#include "title_check.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct Refused {
    QString title;
    QString named;   // what the box names
};

TEST(TitleProblem, RefusesSeparatorsControlsHiddenCharactersLeadingDotsBlanksInvisibleTitlesAndOverlongNames) {
    const std::vector<Refused> refused{
        {"a/b", "/"},
        {"..\\x", "\\"},
        {"第一\n单元", "控制字符"},
        {"tab\there", "控制字符"},
        {QString(QChar(0x7f)), "控制字符"},
        {"a:b", "“:”"},
        {"a*", "“*”"},
        {"why?", "“?”"},
        {"say \"hi\"", "“\"”"},
        {"<x", "“<”"},
        {"x>", "“>”"},
        {"a|b", "“|”"},
        {".", "“.”"},
        {"..", "“..”"},
        {"...复习", "开头"},
        {".hidden", "隐藏"},
        {" ", "空格"},
        {"   ", "空格"},
        {QStringLiteral("\u3000\u00a0"), "空格"},   // full-width and no-break blanks
        // Direction controls reverse what follows: "abc\u202Excod.exe" reads "abcexe.doc".
        {QStringLiteral("abc\u202Excod"), "方向"},
        {QStringLiteral("\u200E第一单元"), "U+200E"},
        {QStringLiteral("a\u200Fb"), "U+200F"},
        {QStringLiteral("a\u202Ab"), "U+202A"},
        {QStringLiteral("a\u202Db"), "U+202D"},
        {QStringLiteral("a\u2066b"), "U+2066"},
        {QStringLiteral("a\u2069b"), "U+2069"},
        // Other format characters take no room on the screen.
        {QStringLiteral("超级\u200B出题"), "U+200B"},
        {QStringLiteral("\uFEFF超级出题"), "U+FEFF"},
        {QStringLiteral("a\u00ADb"), "U+00AD"},
        {QStringLiteral("a\u2060b"), "格式字符"},
        // Noncharacters, in the first plane and the last two of a higher one.
        {QStringLiteral("a\uFFFE"), "U+FFFE"},
        {QStringLiteral("a\uFFFF"), "U+FFFF"},
        {QStringLiteral("\uFDD0"), "U+FDD0"},
        {QStringLiteral("\uFDEF"), "U+FDEF"},
        {QString::fromUcs4(U"x\U0001FFFE"), "U+1FFFE"},
        {QString::fromUcs4(U"x\U0010FFFF"), "U+10FFFF"},
        {QString(QChar(0xD83D)) + QStringLiteral("x"), "不完整"},   // half of a surrogate pair
        // Line and paragraph separators break the status line that names the file.
        {QStringLiteral("第一\u2028单元"), "分行符或分段符（U+2028）"},
        {QStringLiteral("复习\u2029"), "分行符或分段符（U+2029）"},
        {QStringLiteral("\u2028"), "分行符或分段符（U+2028）"},
        // Titles that draw nothing: their file looks like the one of the empty title.
        {QStringLiteral("\u3164"), "看得见的字：U+3164"},
        {QStringLiteral("\u115F\u1160"), "看得见的字：U+115F"},
        {QStringLiteral("\uFFA0"), "看得见的字：U+FFA0"},
        {QStringLiteral("\u2800\u2800"), "看得见的字：U+2800"},
        {QStringLiteral("\uFE0F"), "看得见的字：U+FE0F"},
        {QStringLiteral("\uFE00"), "看得见的字：U+FE00"},
        {QString::fromUcs4(U"\U000E0100"), "看得见的字：U+E0100"},
        {QString::fromUcs4(U"\U000E01EF"), "看得见的字：U+E01EF"},
        {QStringLiteral("\u034F"), "看得见的字：U+034F"},
        {QStringLiteral("\u17B4"), "看得见的字：U+17B4"},
        {QStringLiteral("\u180B"), "看得见的字：U+180B"},
        {QStringLiteral("\u0301"), "看得见的字：U+0301"},   // a lone combining mark
        {QStringLiteral("\u20DD"), "看得见的字：U+20DD"},   // a lone enclosing mark
        {QStringLiteral(" \u3164 "), "看得见的字：U+3164"},   // blanks around it name the filler
        {QStringLiteral("\u3000\u2800\u0301"), "看得见的字：U+2800"},
        // A mark at the start has no character to sit on.
        {QStringLiteral("\u0301复习"), "附加符号（U+0301）"},
        {QStringLiteral("\uFE0F\u2764"), "附加符号（U+FE0F）"},
        {QStringLiteral("\u093Eab"), "附加符号（U+093E）"},   // a spacing mark
        {QString(80, QChar(0x82F1)), "255"},   // 80 Chinese characters: 240 bytes before the count
    };
    for (const Refused& r : refused) {
        const auto problem = super::title_problem(r.title, 30);
        ASSERT_TRUE(problem.has_value()) << r.title.toStdString();
        EXPECT_TRUE(problem->contains(r.named)) << problem->toStdString();
    }
}

TEST(TitleProblem, AcceptsEmptyChineseLettersDigitsInnerBlanksFullWidthPunctuationEmojiAndLongestTitles) {
    // "（30题）.xlsx" is 16 bytes, so 239 bytes of title make a 255-byte name.
    const QString longest = QString(79, QChar(0x82F1)) + QStringLiteral("ab");
    ASSERT_EQ((super::super_workbook_name(longest, 30) + ".xlsx").toUtf8().size(), 255);
    for (const QString& title : {QString(), QStringLiteral("超级出题"), QStringLiteral("三年级 期中复习 (A)"),
                                 QStringLiteral("复习..."), QStringLiteral("Unit 1-8"), QStringLiteral("第1单元　复习"),
                                 QStringLiteral("（上册）【期末】，复习！“一”、《二》；"), QStringLiteral("Übung für Klasse 4"),
                                 QString::fromUcs4(U"复习\U0001F600"), QStringLiteral("\uFDCF\uFDF0\uFFFD"), longest,
                                 // Variation selectors, marks and fillers after a visible character.
                                 QStringLiteral("复习\u2764\uFE0F"), QStringLiteral("\u2764\uFE0F"), QStringLiteral("1\uFE0F\u20E3单元"),
                                 QStringLiteral("Cafe\u0301"), QString::fromUcs4(U"\u845B\U000E0100"), QStringLiteral("한국어"),
                                 QStringLiteral("复习\u3164")})
        EXPECT_FALSE(super::title_problem(title, 30).has_value()) << title.toStdString();
    EXPECT_TRUE(super::title_problem(longest + "c", 30).has_value());
    EXPECT_EQ(super::super_workbook_name(QString(), 12), QStringLiteral("（12题）"));
}

TEST(ShuffleTogether, EveryAnswerStaysWithItsQuestionAndNothingIsLost) {
    QStringList questions, answers;
    for (int i = 0; i < 60; ++i) {
        questions << QStringLiteral("q%1").arg(i);
        answers << QStringLiteral("a%1").arg(i);
    }
    worksheet::RandomGenerator random(5);
    QStringList shuffled_questions = questions, shuffled_answers = answers;
    super::shuffle_together(shuffled_questions, shuffled_answers, random);
    EXPECT_NE(shuffled_questions, questions);
    EXPECT_EQ(QSet<QString>(shuffled_questions.begin(), shuffled_questions.end()),
              QSet<QString>(questions.begin(), questions.end()));
    for (qsizetype i = 0; i < shuffled_questions.size(); ++i)
        EXPECT_EQ(shuffled_answers[i].mid(1), shuffled_questions[i].mid(1));

    QStringList no_answers;
    QStringList alone = questions;
    super::shuffle_together(alone, no_answers, random);
    EXPECT_TRUE(no_answers.isEmpty());
    EXPECT_NE(alone, questions);
    alone.sort();
    QStringList sorted = questions;
    sorted.sort();
    EXPECT_EQ(alone, sorted);

    QStringList short_answers{"a0"};
    EXPECT_THROW(super::shuffle_together(shuffled_questions, short_answers, random), std::runtime_error);
}

}  // namespace
