// A failed check shows QStrings as their text.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QStringList>

#include <optional>
#include <vector>

namespace {

TEST(QStringPrinting, ATextIsShownInQuotesWithItsLineBreaksMarked) {
    EXPECT_EQ(testing::PrintToString(QStringLiteral("设置未能保存（仅本次有效）：文件是只读的")),
              "\"设置未能保存（仅本次有效）：文件是只读的\"");
    EXPECT_EQ(testing::PrintToString(QStringLiteral("已生成文件\n打印失败：\"a\\b\"\t")), R"("已生成文件\n打印失败：\"a\\b\"\t")");
    EXPECT_EQ(testing::PrintToString(QString()), "\"\"");
}

TEST(QStringPrinting, ContainersOfTextsShowEveryText) {
    EXPECT_EQ(testing::PrintToString(QStringList{QStringLiteral("中文"), QStringLiteral("英文")}), R"({ "中文", "英文" })");
    EXPECT_EQ(testing::PrintToString(std::vector<QString>{QStringLiteral("select.wav")}), R"({ "select.wav" })");
    EXPECT_EQ(testing::PrintToString(std::optional<QString>(QStringLiteral("文件夹不存在"))), R"(("文件夹不存在"))");
}

TEST(QStringPrinting, AFailedComparisonOfListsNamesTheirTexts) {
    // Static: the checked statement may not name the function's own variables.
    static const QStringList queued{QStringLiteral("super_grade_1_up_unit_3")};
    static const QStringList expected{QStringLiteral("super_grade_1_up_unit_2"), QStringLiteral("三年级")};
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(queued, expected), R"({ "super_grade_1_up_unit_2", "三年级" })");
}

}  // namespace
