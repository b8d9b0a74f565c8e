// The bank file format: what loads, what is refused, and with which file and line.

#include "bank_file_loader.h"
#include "bank_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

const bank::BankAddress yilin_1_up_word{bank::Edition::yilin, 1, bank::Semester::up, bank::Kind::word};

bank::Bank parse(const QByteArray& content) { return bank::parse_bank_file(yilin_1_up_word, "x.tsv", content); }

TEST(BankFileLoader, ReadsUnitsInOrderSkippingCommentsAndEmptyLines) {
    const bank::Bank bank = parse("# book 1A\n1\tred\t红色；红色的\n\n1\tpencil box\t铅笔盒\n2\tGood morning!\t早上好！\n");
    ASSERT_EQ(bank.unit_count(), 2);
    ASSERT_EQ(bank.unit_at(0)->item_count(), 2);
    EXPECT_EQ(bank.unit_at(0)->entries()[0].key, "red");
    EXPECT_EQ(*bank.unit_at(0)->value("pencil box"), QStringLiteral("铅笔盒"));
    EXPECT_EQ(bank.unit_at(1)->entries()[0], (bank::BankEntry{"Good morning!", QStringLiteral("早上好！")}));
    EXPECT_FALSE(bank.is_placeholder());
}

TEST(BankFileLoader, KeepsBlanksOfKeysExactly) {
    const bank::Bank bank = parse("1\t I'm Liu Tao.\t I'm Liu Tao.\n1\tWhat subjects does he like ?\tx\n");
    EXPECT_EQ(bank.unit_at(0)->entries()[0].key, " I'm Liu Tao.");
    EXPECT_EQ(bank.unit_at(0)->entries()[1].key, "What subjects does he like ?");
}

TEST(BankFileLoader, KeyListedTwiceStaysAtFirstPlaceWithLastValue) {
    const bank::Bank bank = parse("1\tshort\t矮的\n1\thave\t有\n1\tshort\t短的\n");
    const bank::BankUnit& unit = *bank.unit_at(0);
    ASSERT_EQ(unit.item_count(), 2);
    EXPECT_EQ(unit.entries()[0].key, "short");
    EXPECT_EQ(unit.entries()[0].value, QStringLiteral("短的"));
    EXPECT_EQ(unit.entries()[1].key, "have");
}

TEST(BankFileLoader, PlaceholderLineIsOneUnitWithOneEmptyEntry) {
    const bank::Bank bank = parse("1\t\t\n");
    EXPECT_TRUE(bank.is_placeholder());
    ASSERT_EQ(bank.unit_count(), 1);
    EXPECT_EQ(bank.unit_at(0)->item_count(), 1);
    EXPECT_EQ(bank.unit_at(0)->entries()[0].key, QString());
    EXPECT_EQ(bank.unit_at(1), nullptr);
}

struct MalformedFile {
    const char* what;
    QByteArray content;
    int line;
    const char* reason;
};

class BankFileLoaderRefuses : public testing::TestWithParam<MalformedFile> {};

TEST_P(BankFileLoaderRefuses, NamingFileLineAndReason) {
    const MalformedFile& malformed = GetParam();
    try {
        parse(malformed.content);
        FAIL() << malformed.what << " was accepted";
    } catch (const bank::BankFileError& error) {
        EXPECT_EQ(error.file(), "x.tsv");
        EXPECT_EQ(error.line(), malformed.line) << malformed.what;
        EXPECT_TRUE(error.reason().contains(QString::fromUtf8(malformed.reason))) << error.message().toStdString();
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("x.tsv:%1:").arg(malformed.line)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankFileLoaderRefuses,
    testing::Values(MalformedFile{"missing field", "1\tred\t红色\n1\tblue\n", 2, "missing field"},
                    MalformedFile{"stray TAB", "1\tred\t红色\tx\n", 1, "stray TAB"},
                    MalformedFile{"unit skipped", "1\tred\t红色\n3\tblue\t蓝色\n", 2, "out of order"},
                    MalformedFile{"unit going back", "1\ta\t一\n2\tb\t二\n1\tc\t三\n", 3, "out of order"},
                    MalformedFile{"first unit not 1", "2\tred\t红色\n", 1, "out of order"},
                    MalformedFile{"unit not decimal", "one\tred\t红色\n", 1, "positive decimal"},
                    MalformedFile{"unit zero", "0\tred\t红色\n", 1, "positive decimal"},
                    MalformedFile{"empty key outside a placeholder", "1\tred\t红色\n1\t\t空\n", 2, "empty key"},
                    MalformedFile{"empty key, empty value, second line", "1\tred\t红色\n1\t\t\n", 2, "empty key"},
                    MalformedFile{"empty gloss", "1\tred\t\n", 1, "empty value"},
                    MalformedFile{"CR LF line end", "1\tred\t红色\r\n", 1, "CR"},
                    MalformedFile{"byte-order mark", "\xEF\xBB\xBF" "1\tred\t红色\n", 1, "byte-order mark"},
                    MalformedFile{"no entries", "# nothing\n\n", 0, "no entries"},
                    MalformedFile{"not UTF-8", "1\tred\t\xff\xfe\n", 0, "UTF-8"}),
    [](const testing::TestParamInfo<MalformedFile>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(BankFileLoader, LoadsAllFortyBanksOfAFolder) {
    QTemporaryDir folder;
    bank_fixture::write_complete_fixture(folder.path());
    const bank::QuestionBank loaded = bank::load_question_bank(folder.path());
    EXPECT_EQ(loaded.bank_count(), 40);
    const bank::Bank* pep_6_down = loaded.find("renjiao_pep_grade_6_down_word");
    ASSERT_NE(pep_6_down, nullptr);
    EXPECT_EQ(pep_6_down->unit_count(), 4);
}

TEST(BankFileLoader, RefusesAFolderWithABankMissingUnlessAskedToSkip) {
    QTemporaryDir folder;
    bank_fixture::write_complete_fixture(folder.path());
    QDir(folder.path()).remove("yilin_grade_3_down_liancichengju.tsv");
    try {
        bank::load_question_bank(folder.path());
        FAIL() << "a missing bank was accepted";
    } catch (const bank::BankFileError& error) {
        EXPECT_EQ(error.file(), "yilin_grade_3_down_liancichengju.tsv");
        EXPECT_TRUE(error.reason().contains("missing"));
    }
    const bank::QuestionBank partial = bank::load_question_bank(folder.path(), bank::MissingBanks::skip);
    EXPECT_EQ(partial.bank_count(), 39);
    EXPECT_EQ(partial.find("yilin_grade_3_down_liancichengju"), nullptr);
}

TEST(BankFileLoader, ReportsTheFileOfAMalformedBankInAFolder) {
    QTemporaryDir folder;
    bank_fixture::write_complete_fixture(folder.path());
    bank_fixture::write_file(folder.filePath("renjiao_pep_grade_4_up_word.tsv"), "1\tfour\t四\n2\tfive\t五\tx\n");
    try {
        bank::load_question_bank(folder.path());
        FAIL() << "a malformed bank was accepted";
    } catch (const bank::BankFileError& error) {
        EXPECT_EQ(error.message(), "renjiao_pep_grade_4_up_word.tsv:2: stray TAB");
    }
}

}  // namespace
