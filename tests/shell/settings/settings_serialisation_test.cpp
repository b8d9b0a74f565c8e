#include "settings_serialisation.h"
#include "settings_test_folder.h"

#include <gtest/gtest.h>

namespace {

using settings::SettingsObject;
using settings::serialise_settings;

TEST(SettingsSerialisation, DefaultsAreOneLineOf172Characters) {
    const std::string text = serialise_settings(settings::default_settings());
    EXPECT_EQ(text, default_file_text);
    EXPECT_EQ(text.size(), 172u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

struct SerialisationCase {
    const char* name;
    SettingsObject value;
    std::string expected;
};

void PrintTo(const SerialisationCase& c, std::ostream* os) { *os << c.name; }

class SerialisationTable : public ::testing::TestWithParam<SerialisationCase> {};

TEST_P(SerialisationTable, WritesTheOneLineForm) {
    EXPECT_EQ(serialise_settings(GetParam().value), GetParam().expected);
}

SettingsObject ordered_pair(const char* first, const char* second) {
    SettingsObject object = SettingsObject::object();
    object[first] = 1;
    object[second] = 2;
    return object;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SerialisationTable,
    ::testing::Values(
        SerialisationCase{"EmptyObject", SettingsObject::object(), "{}"},
        SerialisationCase{"KeysKeepInsertionOrder", ordered_pair("z", "a"), R"({"z": 1, "a": 2})"},
        SerialisationCase{"NonAsciiAsLowerCaseEscapes", SettingsObject{{"k", "四十三é"}},
                          R"({"k": "\u56db\u5341\u4e09\u00e9"})"},
        SerialisationCase{"AstralAsSurrogatePair", SettingsObject{{"k", "a😀"}},
                          R"({"k": "a\ud83d\ude00"})"},
        SerialisationCase{"NonAsciiKey", SettingsObject{{"静音", 1}}, R"({"\u9759\u97f3": 1})"},
        SerialisationCase{"JsonEscapes", SettingsObject{{"k", "q\"b\\n\nt\t\x01/\x7f"}},
                          R"({"k": "q\"b\\n\nt\t\u0001/\u007f"})"},
        SerialisationCase{"NumbersAndLiterals",
                          SettingsObject{{"i", -7}, {"u", 3000000000u}, {"f", 24.8}, {"t", true},
                                         {"n", nullptr}},
                          R"({"i": -7, "u": 3000000000, "f": 24.8, "t": true, "n": null})"},
        SerialisationCase{"NestedContainersUseTheSameSeparators",
                          SettingsObject{{"a", {1, "x", SettingsObject::array()}},
                                         {"o", {{"p", 1}, {"q", SettingsObject::object()}}}},
                          R"({"a": [1, "x", []], "o": {"p": 1, "q": {}}})"}),
    [](const ::testing::TestParamInfo<SerialisationCase>& info) { return info.param.name; });

TEST(SettingsSerialisation, RefusesTextThatIsNotUtf8) {
    const SettingsObject object{{"k", std::string("\xff\xfe")}};
    EXPECT_THROW(serialise_settings(object), SettingsObject::type_error);
}

}  // namespace

namespace {

TEST(SettingsSerialisation, AnyDepthIsWrittenWithoutExhaustingTheStack) {
    constexpr int depth = 200000;
    SettingsObject value = SettingsObject::array();
    for (int level = 1; level < depth; ++level) value = SettingsObject::array({std::move(value)});
    const std::string text = serialise_settings(SettingsObject{{"pad", std::move(value)}});
    EXPECT_EQ(text, R"({"pad": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
}

}  // namespace
