#include "settings_values.h"

#include <gtest/gtest.h>

namespace {

using settings::SettingsObject;

struct FlagCase {
    const char* json;
    bool set;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.json; }

class FlagTruthiness : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagTruthiness, IsSetUnlessEmptyOrZero) {
    const SettingsObject value = SettingsObject::parse(GetParam().json);
    EXPECT_EQ(settings::is_flag_set(value), GetParam().set) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlagTruthiness,
    ::testing::Values(FlagCase{"0", false}, FlagCase{"1", true}, FlagCase{"-1", true},
                      FlagCase{"2", true}, FlagCase{"18446744073709551615", true},
                      FlagCase{"0.0", false}, FlagCase{"-0.0", false}, FlagCase{"0.5", true}, FlagCase{"-0.5", true},
                      FlagCase{"false", false}, FlagCase{"true", true}, FlagCase{"null", false},
                      FlagCase{R"("")", false}, FlagCase{R"("0")", true},
                      FlagCase{R"(" ")", true}, FlagCase{"[]", false}, FlagCase{"[0]", true},
                      FlagCase{"{}", false}, FlagCase{R"({"a": 0})", true}));

struct SizeCase {
    const char* json;
    const char* text;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.json; }

class SizeText : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeText, ReadsAnyTypeAsItsText) {
    const SettingsObject value = SettingsObject::parse(GetParam().json);
    EXPECT_EQ(settings::size_text(value), QString::fromUtf8(GetParam().text)) << GetParam().json;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SizeText,
    ::testing::Values(SizeCase{R"("43")", "43"}, SizeCase{R"("24.8")", "24.8"},
                      SizeCase{R"(" 43 ")", " 43 "}, SizeCase{R"("四十三")", "四十三"},
                      SizeCase{R"("\u56db")", "四"}, SizeCase{"43", "43"},
                      SizeCase{"24.8", "24.8"}, SizeCase{"-3", "-3"}, SizeCase{"1e2", "100.0"},
                      SizeCase{"true", "true"}, SizeCase{"null", "null"},
                      SizeCase{"[43]", "[43]"}));

}  // namespace
