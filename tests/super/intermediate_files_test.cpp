// The intermediate files: their bytes as the contributors write them, and the items read back.

#include "contributor.h"
#include "intermediate_files.h"

#include "encoding/gb18030.h"

#include "super_fixture.h"
#include "unit_operation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using worksheet::Mode;

QByteArray bytes_of(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

super::QueuedUnit unit(const char* name, bank::Edition edition = bank::Edition::yilin) {
    return {worksheet::find_unit_row(QString::fromLatin1(name)), edition};
}

TEST(Gb18030, WritesChineseInTwoBytesWithoutAByteOrderMarkAndReadsItBack) {
    EXPECT_EQ(platform::to_gb18030(QStringLiteral("中文  a")), QByteArray("\xD6\xD0\xCE\xC4  a"));
    EXPECT_EQ(platform::from_gb18030(QByteArray("\xB4\xF0 \xB0\xB8")), QStringLiteral("答 案"));
    // Beyond GBK: GB18030 holds every character, in four bytes.
    const QString rare = QStringLiteral("\U0001F600");
    EXPECT_EQ(platform::to_gb18030(rare).size(), 4);
    EXPECT_EQ(platform::from_gb18030(platform::to_gb18030(rare)), rare);
    EXPECT_THROW(platform::from_gb18030(QByteArray("\x81")), platform::EncodingError);
}

struct ReadBack {
    const char* text;
    Mode mode;
    QStringList items;
};

TEST(ItemsOfText, StripsLinesDropsEmptyOnesAndPairsSentenceLines) {
    const std::vector<ReadBack> cases{
        {"  猫  cat \n\n\t狗  dog\r\n", Mode::chinese, {"猫  cat", "狗  dog"}},
        {"", Mode::chinese_english, {}},
        {"is  This  a  cat ?\n\n______?\nam  I  Tom .\n\n __________.\n", Mode::liancichengju,
         {"is  This  a  cat ?\n\n______?", "am  I  Tom .\n\n__________."}},
        {"a  b .\n\n Look at this.\n", Mode::liancichengju, {"a  b .\n\nLook at this."}},
        {"a  b .\n\n____.\nlonely line\n", Mode::liancichengju, {"a  b .\n\n____."}},
    };
    for (const ReadBack& c : cases)
        EXPECT_EQ(super::items_of_text(QString::fromUtf8(c.text), c.mode), c.items) << c.text;
}

class ContributorTest : public testing::Test {
protected:
    void contribute(const super::QueuedUnit& queued, Mode mode) {
        super::super_contributor(queued, mode, shipped_banks(), random, files);
    }
    QTemporaryDir output;
    super::IntermediateFiles files{output.path()};
    worksheet::RandomGenerator random{7};
};

TEST_F(ContributorTest, WritesGb18030ItemsOnePerLineEndedByLineFeeds) {
    contribute(unit("grade_1_up_unit_3"), Mode::chinese);
    const QByteArray questions = bytes_of(files.question_file());
    const QByteArray answers = bytes_of(files.answer_file());
    EXPECT_FALSE(questions.contains('\r'));
    EXPECT_FALSE(questions.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(questions.endsWith('\n'));
    const QStringList question_lines = platform::from_gb18030(questions).split('\n', Qt::SkipEmptyParts);
    const QStringList answer_lines = platform::from_gb18030(answers).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(question_lines.size(), 10);
    ASSERT_EQ(answer_lines.size(), 10);
    for (qsizetype i = 0; i < question_lines.size(); ++i)
        EXPECT_TRUE(answer_lines[i].startsWith(question_lines[i] + QStringLiteral("  "))) << answer_lines[i].toStdString();
    // The files are GB18030, not UTF-8: a Chinese character takes two bytes.
    EXPECT_EQ(questions.size(), platform::to_gb18030(question_lines.join('\n') + '\n').size());
    EXPECT_LT(questions.size(), (question_lines.join('\n') + '\n').toUtf8().size());
}

TEST_F(ContributorTest, AReadingListCreatesAnEmptyAnswerFile) {
    contribute(unit("grade_2_up_unit_1"), Mode::chinese_english);
    EXPECT_TRUE(QFileInfo::exists(files.answer_file()));
    EXPECT_EQ(QFileInfo(files.answer_file()).size(), 0);
    EXPECT_GT(QFileInfo(files.question_file()).size(), 0);
}

TEST_F(ContributorTest, SentenceItemsSpanThreePhysicalLinesWithAWritingLineOfAtMostEightyUnderscores) {
    contribute(unit("grade_6_up_unit_1_8"), Mode::liancichengju);
    const QStringList questions = platform::from_gb18030(bytes_of(files.question_file())).split('\n');
    const QStringList answers = platform::from_gb18030(bytes_of(files.answer_file())).split('\n');
    ASSERT_EQ(questions.size() % 3, 1);   // three lines per item, then the empty rest after the last LF
    ASSERT_EQ(questions.size(), answers.size());
    bool longest_cut = false;
    int without_mark = 0;
    for (qsizetype line = 0; line + 2 < questions.size(); line += 3) {
        EXPECT_TRUE(questions[line + 1].isEmpty());
        EXPECT_TRUE(answers[line + 1].isEmpty());
        EXPECT_EQ(answers[line], questions[line]);
        const QString sentence = answers[line + 2];
        // A sentence stopping on a letter or digit (the date line of unit 2) has no end mark.
        const QString mark = sentence.back().isLetterOrNumber() ? QString() : sentence.right(1);
        without_mark += mark.isEmpty();
        const QString writing = questions[line + 2];
        const QString underscores = writing.chopped(mark.size());
        EXPECT_EQ(underscores, QString(underscores.size(), '_')) << writing.toStdString();
        EXPECT_LE(underscores.size(), 80);
        EXPECT_EQ(writing, underscores + mark) << "the writing line ends with the end mark";
        EXPECT_EQ(questions[line].endsWith(QLatin1Char(' ') + mark), !mark.isEmpty()) << questions[line].toStdString();
        longest_cut = longest_cut || underscores.size() == 80;
    }
    EXPECT_TRUE(longest_cut) << "a long sentence meets the 80-underscore cap";
    EXPECT_EQ(without_mark, 1);
}

TEST_F(ContributorTest, CallsAppendInQueueOrderAndTheSameUnitTwiceDrawsTwice) {
    contribute(unit("grade_5_up_unit_1_8"), Mode::tiankong_A);
    contribute(unit("grade_5_up_unit_1_8"), Mode::tiankong_A);
    contribute(unit("grade_1_up_unit_3"), Mode::tiankong_A);
    const QStringList lines = platform::from_gb18030(bytes_of(files.question_file())).split('\n', Qt::SkipEmptyParts);
    const int semester = worksheet::pass_unit(*unit("grade_5_up_unit_1_8").row,
                                              *shipped_banks().find(bank::BankAddress{bank::Edition::yilin, 5, bank::Semester::up}))
                             .item_count();
    ASSERT_EQ(lines.size(), 2 * semester + 10);
    EXPECT_NE(lines.mid(0, semester), lines.mid(semester, semester)) << "each call draws its own blanks";
    const QStringList answers = platform::from_gb18030(bytes_of(files.answer_file())).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(answers.mid(0, semester), answers.mid(semester, semester));
}

TEST_F(ContributorTest, TheQueuedEditionChoosesTheBank) {
    contribute(unit("grade_3_up_unit_2", bank::Edition::renjiao_pep), Mode::english);
    contribute(unit("grade_3_up_unit_2", bank::Edition::yilin), Mode::english);
    const QStringList lines = platform::from_gb18030(bytes_of(files.question_file())).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 10 + 7);   // PEP grade 3 up unit 2 has ten words, 译林版 seven
}

TEST_F(ContributorTest, AFileThatCannotBeWrittenSaysWhich) {
    super::IntermediateFiles gone(output.filePath("missing-folder"));
    try {
        super::super_contributor(unit("grade_1_up_unit_1"), Mode::chinese, shipped_banks(), random, gone);
        FAIL() << "no error";
    } catch (const super::IntermediateFileError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("无法写入 %1：文件夹不存在").arg(output.filePath("missing-folder/超级出题.txt")));
    }
}

TEST_F(ContributorTest, TakingTheItemsBackDeletesTheFiles) {
    contribute(unit("grade_4_up_unit_1"), Mode::liancichengju);
    const QStringList questions = files.take_questions(Mode::liancichengju);
    const QStringList answers = files.take_answers(Mode::liancichengju);
    EXPECT_EQ(questions.size(), 11);
    EXPECT_EQ(answers.size(), 11);
    for (const QString& answer : answers) EXPECT_EQ(answer.count('\n'), 2);
    EXPECT_FALSE(QFileInfo::exists(files.question_file()));
    EXPECT_FALSE(QFileInfo::exists(files.answer_file()));
}

}  // namespace
