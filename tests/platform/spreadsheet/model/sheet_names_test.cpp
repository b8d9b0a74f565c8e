#include "model/sheet_names.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

TEST(SheetNames, AcceptsTheBuildsNames) {
    for (const char* name : {"Sheet1", "单词1", "单词10_答案", "连词成句100_答案", "a b", "x'y",
                             "1234567890123456789012345678901"})
        EXPECT_EQ(sheet_name_problem(QString::fromUtf8(name)), QString()) << name;
}

TEST(SheetNames, RefusesWhatSpreadsheetsRefuse) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {"12345678901234567890123456789012", "at most 31"},
        {"a/b", "character /"},
        {"a\\b", "character \\"},
        {"a:b", "character :"},
        {"a*b", "character *"},
        {"a?b", "character ?"},
        {"[a]", "character ["},
        {"'a", "apostrophe"},
        {"a'", "apostrophe"},
    };
    for (const auto& [name, reason] : cases)
        EXPECT_TRUE(sheet_name_problem(QString::fromUtf8(name)).contains(QString::fromUtf8(reason)))
            << name << ": " << sheet_name_problem(QString::fromUtf8(name)).toStdString();
}

TEST(SheetNames, CompareWithoutRegardToCase) {
    EXPECT_TRUE(same_sheet_name(QStringLiteral("sheet1"), QStringLiteral("Sheet1")));
    EXPECT_TRUE(same_sheet_name(QStringLiteral("SHEET1"), QStringLiteral("Sheet1")));
    EXPECT_FALSE(same_sheet_name(QStringLiteral("Sheet1"), QStringLiteral("Sheet11")));
    EXPECT_FALSE(same_sheet_name(QStringLiteral("单词1"), QStringLiteral("单词1_答案")));
}

}  // namespace
}  // namespace spreadsheet
