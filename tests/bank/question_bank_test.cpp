// Looking banks up by name and address, the collections, units past the end, copies.

#include "bank_file_loader.h"
#include "bank_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class QuestionBankTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        bank_fixture::write_complete_fixture(folder.path());
        question_bank = bank::load_question_bank(folder.path());
    }
    QTemporaryDir folder;
    bank::QuestionBank question_bank;
};

TEST(BankNames, FollowTheEditionGradeSemesterKindRule) {
    using bank::BankAddress;
    EXPECT_EQ(bank::bank_name({bank::Edition::yilin, 4, bank::Semester::up, bank::Kind::word}), "yilin_grade_4_up_word");
    EXPECT_EQ(bank::bank_name({bank::Edition::renjiao_pep, 3, bank::Semester::down, bank::Kind::liancichengju}),
              "renjiao_pep_grade_3_down_liancichengju");
    const std::vector<BankAddress> all = bank::all_bank_addresses();
    ASSERT_EQ(all.size(), 40u);
    EXPECT_EQ(bank::bank_name(all.front()), "yilin_grade_1_up_word");
    EXPECT_EQ(bank::bank_name(all[1]), "yilin_grade_1_up_liancichengju");
    EXPECT_EQ(bank::bank_name(all[2]), "yilin_grade_1_down_word");
    EXPECT_EQ(bank::bank_name(all[23]), "yilin_grade_6_down_liancichengju");
    EXPECT_EQ(bank::bank_name(all[24]), "renjiao_pep_grade_3_up_word");
    EXPECT_EQ(bank::bank_name(all.back()), "renjiao_pep_grade_6_down_liancichengju");
    for (const BankAddress& address : all) EXPECT_EQ(bank::bank_address_from_name(bank::bank_name(address)), address);
    EXPECT_FALSE(bank::bank_address_from_name("renjiao_pep_grade_1_up_word").has_value());
}

TEST(EditionTexts, RoundTripWithFullWidthParentheses) {
    EXPECT_EQ(bank::edition_text(bank::Edition::renjiao_pep), QStringLiteral("人教版（PEP）"));
    EXPECT_EQ(bank::edition_from_text(QStringLiteral("译林版")), bank::Edition::yilin);
    EXPECT_FALSE(bank::edition_from_text(QStringLiteral("人教版(PEP)")).has_value());
}

TEST_F(QuestionBankTest, FindsByNameAndByAddressAlike) {
    const bank::Bank* by_name = question_bank.find("yilin_grade_2_down_liancichengju");
    const bank::Bank* by_address =
        question_bank.find(bank::BankAddress{bank::Edition::yilin, 2, bank::Semester::down, bank::Kind::liancichengju});
    ASSERT_NE(by_name, nullptr);
    EXPECT_EQ(by_name, by_address);
    EXPECT_EQ(by_name->name(), "yilin_grade_2_down_liancichengju");
    EXPECT_EQ(question_bank.find("renjiao_pep_grade_2_up_word"), nullptr);
}

TEST_F(QuestionBankTest, CollectionsHoldTheirBanksInOrder) {
    const auto yilin = question_bank.yilinban_tiku();
    const auto pep = question_bank.renjiaoban_pep_tiku();
    ASSERT_EQ(yilin.size(), 24u);
    ASSERT_EQ(pep.size(), 16u);
    EXPECT_EQ(yilin[3]->name(), "yilin_grade_1_down_liancichengju");
    EXPECT_EQ(pep[0]->name(), "renjiao_pep_grade_3_up_word");
    EXPECT_EQ(pep[15]->name(), "renjiao_pep_grade_6_down_liancichengju");
}

TEST_F(QuestionBankTest, AUnitPastTheLastIsAbsentNotUndefined) {
    const bank::Bank& pep_6_down = *question_bank.find("renjiao_pep_grade_6_down_word");
    EXPECT_TRUE(pep_6_down.has_unit(3));
    EXPECT_NE(pep_6_down.unit_at(3), nullptr);
    EXPECT_FALSE(pep_6_down.has_unit(4));
    EXPECT_EQ(pep_6_down.unit_at(4), nullptr);
    EXPECT_EQ(pep_6_down.unit_at(-1), nullptr);
    const bank::Bank& placeholder = *question_bank.find("renjiao_pep_grade_4_up_liancichengju");
    EXPECT_EQ(placeholder.unit_at(0)->item_count(), 1);
    EXPECT_EQ(placeholder.unit_at(1), nullptr);
}

TEST_F(QuestionBankTest, TellsWhichEditionAndGradeHaveSentences) {
    for (int grade = 1; grade <= 6; ++grade) {
        EXPECT_TRUE(question_bank.has_sentences(bank::Edition::yilin, grade)) << grade;
        EXPECT_EQ(question_bank.has_sentences(bank::Edition::renjiao_pep, grade), grade == 3) << grade;
    }
}

TEST_F(QuestionBankTest, ADeepCopyChangesIndependently) {
    const bank::Bank& original = *question_bank.find("yilin_grade_1_up_word");
    bank::Bank copy = original.deep_copy();
    copy.units()[0].insert("extra", "多");
    copy.units()[1].insert("word2a", "改");
    EXPECT_EQ(original.unit_at(0)->item_count(), 2);
    EXPECT_EQ(*original.unit_at(1)->value("word2a"), QStringLiteral("词2甲"));
    EXPECT_EQ(copy.unit_at(0)->item_count(), 3);
}

}  // namespace
