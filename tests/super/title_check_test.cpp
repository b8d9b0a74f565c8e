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

TEST(TitleProblem, RefusesSeparatorsControlsHiddenCharactersLeadingDotsBlanksAndOverlongNames) {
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
        {QString(80, QChar(0x82F1)), "255"},   // 80 Chinese characters: 240 bytes before the count
    };
    for (const Refused& r : refused) {
        const auto problem = super::title_problem(r.title, 30);
        ASSERT_TRUE(problem.has_value()) << r.title.toStdString();
        EXPECT_TRUE(problem->contains(r.named)) << problem->toStdString();
    }
}

TEST(TitleProblem, AcceptsEmptyChineseLettersDigitsInnerBlanksFullWidthPunctuationAndLongestTitles) {
    // "（30题）.xlsx" is 16 bytes, so 239 bytes of title make a 255-byte name.
    const QString longest = QString(79, QChar(0x82F1)) + QStringLiteral("ab");
    ASSERT_EQ((super::super_workbook_name(longest, 30) + ".xlsx").toUtf8().size(), 255);
    for (const QString& title : {QString(), QStringLiteral("超级出题"), QStringLiteral("三年级 期中复习 (A)"),
                                 QStringLiteral("复习..."), QStringLiteral("Unit 1-8"), QStringLiteral("第1单元　复习"),
                                 QStringLiteral("（上册）【期末】，复习！“一”、《二》；"), QStringLiteral("Übung für Klasse 4"),
                                 QString::fromUcs4(U"复习\U0001F600"), QStringLiteral("\uFDCF\uFDF0\uFFFD"), longest})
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
