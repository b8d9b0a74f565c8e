#include "model/border_styles.h"

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

struct StyleCase {
    BorderLine line;
    const char* name;
};

void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.name; }

class BorderStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(BorderStyleTest, NamesTheLineAndReadsItBack) {
    const StyleCase& c = GetParam();
    EXPECT_EQ(xlsx_border_style_name(xlsx_border_style(c.line)), c.name);
    EXPECT_EQ(border_line_from_xlsx(c.name), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    ObjectModelLines, BorderStyleTest,
    testing::Values(StyleCase{{xl_continuous, xl_hairline}, "hair"}, StyleCase{{xl_continuous, xl_thin}, "thin"},
                    StyleCase{{xl_continuous, xl_medium}, "medium"}, StyleCase{{xl_continuous, xl_thick}, "thick"},
                    StyleCase{{xl_dash, xl_thin}, "dashed"}, StyleCase{{xl_dash, xl_medium}, "mediumDashed"},
                    StyleCase{{xl_dot, xl_thin}, "dotted"}, StyleCase{{xl_double, xl_thick}, "double"},
                    StyleCase{{xl_dash_dot, xl_thin}, "dashDot"},
                    StyleCase{{xl_dash_dot, xl_medium}, "mediumDashDot"},
                    StyleCase{{xl_dash_dot_dot, xl_thin}, "dashDotDot"},
                    StyleCase{{xl_dash_dot_dot, xl_medium}, "mediumDashDotDot"},
                    StyleCase{{xl_slant_dash_dot, xl_medium}, "slantDashDot"},
                    StyleCase{{xl_line_style_none, xl_thin}, "none"}));

TEST(BorderStyles, NoLineWhateverTheWeight) {
    EXPECT_EQ(xlsx_border_style({xl_line_style_none, xl_thick}), XlsxBorderStyle::none);
    EXPECT_FALSE(border_line_from_xlsx("").visible());
    EXPECT_FALSE(border_line_from_xlsx("zigzag").visible());
}

TEST(BorderStyles, KnowsTheObjectModelValues) {
    for (int style : {xl_continuous, xl_dash, xl_dash_dot, xl_dash_dot_dot, xl_dot, xl_double, xl_slant_dash_dot,
                      xl_line_style_none})
        EXPECT_TRUE(is_line_style(style)) << style;
    for (int style : {0, 2, 3, 6, -4108}) EXPECT_FALSE(is_line_style(style)) << style;
    for (int weight : {xl_hairline, xl_thin, xl_medium, xl_thick}) EXPECT_TRUE(is_border_weight(weight)) << weight;
    for (int weight : {0, 3, 5, -4142}) EXPECT_FALSE(is_border_weight(weight)) << weight;
}

}  // namespace
}  // namespace spreadsheet
