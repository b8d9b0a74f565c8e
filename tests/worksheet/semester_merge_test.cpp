// The whole-semester merge: first place, last value, on a fresh copy every time.

#include "semester_merge.h"

#include <gtest/gtest.h>

namespace {

bank::Bank bank_of(std::vector<std::vector<std::pair<QString, QString>>> units) {
    std::vector<bank::BankUnit> built;
    for (const auto& entries : units) {
        bank::BankUnit unit;
        for (const auto& [key, value] : entries) unit.insert(key, value);
        built.push_back(unit);
    }
    return bank::Bank({bank::Edition::yilin, 2, bank::Semester::up, bank::Kind::word}, built);
}

QStringList keys(const bank::BankUnit& unit) {
    QStringList result;
    for (const auto& entry : unit.entries()) result << entry.key;
    return result;
}

TEST(SemesterMerge, KeepsTheFirstPlaceAndTakesTheLastValue) {
    const bank::Bank semester = bank_of({
        {{"tall", QStringLiteral("高的")}, {"short", QStringLiteral("矮的")}},
        {{"have", QStringLiteral("有")}, {"fat", QStringLiteral("胖的")}},
        {{"long", QStringLiteral("长的")}, {"short", QStringLiteral("短的")}},
        {{"have", QStringLiteral("吃；喝")}, {"cake", QStringLiteral("蛋糕")}},
    });
    const bank::Bank merged = worksheet::semester_merge(semester);
    const bank::BankUnit& whole = *merged.unit_at(0);
    EXPECT_EQ(keys(whole), (QStringList{"tall", "short", "have", "fat", "long", "cake"}));
    EXPECT_EQ(*whole.value("short"), QStringLiteral("短的"));
    EXPECT_EQ(*whole.value("have"), QStringLiteral("吃；喝"));
    EXPECT_EQ(whole.item_count(), 6);
}

TEST(SemesterMerge, WorksOnAFreshCopyEveryCall) {
    const bank::Bank semester = bank_of({{{"a", "1"}}, {{"b", "2"}, {"a", "3"}}});
    const bank::Bank first = worksheet::semester_merge(semester);
    const bank::Bank second = worksheet::semester_merge(semester);
    EXPECT_EQ(semester.unit_at(0)->item_count(), 1) << "the bank itself changed";
    EXPECT_EQ(*semester.unit_at(0)->value("a"), "1");
    EXPECT_EQ(*semester.unit_at(1), *first.unit_at(1));
    EXPECT_EQ(*first.unit_at(0), *second.unit_at(0));
    EXPECT_EQ(keys(*second.unit_at(0)), (QStringList{"a", "b"}));
    EXPECT_EQ(*second.unit_at(0)->value("a"), "3");
}

TEST(SemesterMerge, ASingleUnitBankMergesToACopyOfItsUnit) {
    const bank::Bank placeholder = bank::Bank::placeholder({bank::Edition::renjiao_pep, 4, bank::Semester::up, bank::Kind::liancichengju});
    const bank::Bank merged = worksheet::semester_merge(placeholder);
    ASSERT_EQ(merged.unit_count(), 1);
    EXPECT_EQ(*merged.unit_at(0), *placeholder.unit_at(0));
    EXPECT_TRUE(merged.is_placeholder());
}

}  // namespace
