// The 108 rows of the unit table, their parameters, titles, prefixes and workbook names.

#include "unit_member_table.h"
#include "workbook_naming.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using bank::Edition;
using worksheet::Mode;

const worksheet::UnitTableRow& row(const char* name) {
    const worksheet::UnitTableRow* found = worksheet::find_unit_row(name);
    if (!found) throw std::runtime_error(std::string("no row ") + name);
    return *found;
}

TEST(UnitMemberTable, HasItsRowsInTableOrderAndNamedByRule) {
    const auto& table = worksheet::unit_member_table();
    ASSERT_EQ(table.size(), 108u);
    QSet<QString> names;
    int index = 0;
    for (int grade = 1; grade <= 6; ++grade)
        for (const char* semester : {"up", "down"})
            for (int unit = 1; unit <= 9; ++unit, ++index) {
                const worksheet::UnitTableRow& r = table[static_cast<size_t>(index)];
                const QString expected = unit == 9 ? QStringLiteral("grade_%1_%2_unit_1_8").arg(grade).arg(semester)
                                                   : QStringLiteral("grade_%1_%2_unit_%3").arg(grade).arg(semester).arg(unit);
                EXPECT_EQ(r.name, expected);
                EXPECT_EQ(r.grade, grade);
                EXPECT_EQ(r.whole_semester, unit == 9);
                EXPECT_EQ(r.danyuanshu, unit == 9 ? 0 : unit - 1);
                EXPECT_EQ(r.button_name(), QStringLiteral("b_") + expected);
                names.insert(r.name);
            }
    EXPECT_EQ(names.size(), 108);
    EXPECT_EQ(worksheet::find_unit_row("grade_7_up_unit_1"), nullptr);
}

struct TitleCase {
    const char* row;
    Edition edition;
    Mode mode;
    QString title;
    QString prefix;
    QString caption;
};

TEST(UnitMemberTable, TitlesPrefixesAndCaptionsPerEdition) {
    const std::vector<TitleCase> cases{
        {"grade_1_up_unit_3", Edition::yilin, Mode::chinese, "Unit 3 单词", "译林版_一年级（上册）_", "Unit 3 (上册)"},
        {"grade_1_up_unit_3", Edition::yilin, Mode::liancichengju, "Unit 3 连词成句", "译林版_一年级（上册）_", "Unit 3 (上册)"},
        {"grade_2_down_unit_1_8", Edition::yilin, Mode::liancichengju, "Unit 1-8 连词成句", "译林版_二年级（下册）_", "Unit 1-8 (下册)"},
        {"grade_4_up_unit_1_8", Edition::renjiao_pep, Mode::tiankong_A, "Unit 1-6 单词", "人教版（PEP）_四年级（上册）_", "Unit 1-6 (上册)"},
        {"grade_4_up_unit_1_8", Edition::yilin, Mode::tiankong_A, "Unit 1-8 单词", "译林版_四年级（上册）_", "Unit 1-8 (上册)"},
        {"grade_6_up_unit_1_8", Edition::renjiao_pep, Mode::english, "Unit 1-6 单词", "人教版（PEP）_六年级（上册）_", "Unit 1-6 (上册)"},
        {"grade_6_down_unit_1_8", Edition::renjiao_pep, Mode::english, "Unit 1-4 单词", "人教版（PEP）_六年级（下册）_", "Unit 1-4 (下册)"},
        {"grade_6_down_unit_1_8", Edition::renjiao_pep, Mode::liancichengju, "Unit 1-4 连词成句", "人教版（PEP）_六年级（下册）_", "Unit 1-4 (下册)"},
        {"grade_6_down_unit_1_8", Edition::yilin, Mode::liancichengju, "Unit 1-8 连词成句", "译林版_六年级（下册）_", "Unit 1-8 (下册)"},
        {"grade_3_up_unit_2", Edition::renjiao_pep, Mode::tiankong_B, "Unit 2 单词", "人教版（PEP）_三年级（上册）_", "Unit 2 (上册)"},
        {"grade_5_down_unit_8", Edition::yilin, Mode::chinese_english, "Unit 8 单词", "译林版_五年级（下册）_", "Unit 8 (下册)"},
    };
    for (const TitleCase& c : cases) {
        const worksheet::UnitTableRow& r = row(c.row);
        EXPECT_EQ(r.title(c.edition, c.mode), c.title) << c.row;
        EXPECT_EQ(r.edition_prefix(c.edition), c.prefix) << c.row;
        EXPECT_EQ(r.button_caption(c.edition), c.caption) << c.row;
    }
}

TEST(UnitMemberTable, BanksPerEditionAndWhatEachEditionOffers) {
    const worksheet::UnitTableRow& grade_4_down_3 = row("grade_4_down_unit_3");
    EXPECT_EQ(bank::bank_name(*grade_4_down_3.bank_address(Edition::renjiao_pep, Mode::english)), "renjiao_pep_grade_4_down_word");
    EXPECT_EQ(bank::bank_name(*grade_4_down_3.bank_address(Edition::yilin, Mode::liancichengju)), "yilin_grade_4_down_liancichengju");
    EXPECT_FALSE(row("grade_2_up_unit_1").bank_address(Edition::renjiao_pep, Mode::chinese).has_value());

    struct Offer { const char* row; bool yilin; bool pep; };
    for (const Offer& offer : std::vector<Offer>{{"grade_1_up_unit_1", true, false}, {"grade_3_up_unit_6", true, true},
                                                 {"grade_3_up_unit_7", true, false}, {"grade_6_down_unit_4", true, true},
                                                 {"grade_6_down_unit_5", true, false}, {"grade_6_down_unit_1_8", true, true},
                                                 {"grade_2_down_unit_1_8", true, false}}) {
        EXPECT_EQ(row(offer.row).offered_by(Edition::yilin), offer.yilin) << offer.row;
        EXPECT_EQ(row(offer.row).offered_by(Edition::renjiao_pep), offer.pep) << offer.row;
    }
}

struct NameCase {
    const char* row;
    Mode mode;
    Edition edition;
    int tishu;
    QString name;
};

TEST(WorkbookNaming, NamesAndStatusTextOfUnitWorkbooks) {
    const std::vector<NameCase> cases{
        {"grade_1_up_unit_3", Mode::chinese, Edition::yilin, 10, "译林版_一年级（上册）_Unit 3 单词10题"},
        {"grade_1_up_unit_3", Mode::liancichengju, Edition::yilin, 7, "译林版_一年级（上册）_Unit 3 连词成句7题"},
        {"grade_2_up_unit_1_8", Mode::tiankong_A, Edition::yilin, 73, "译林版_二年级（上册）_Unit 1-8 单词73题"},
        {"grade_4_up_unit_1", Mode::english, Edition::renjiao_pep, 16, "人教版（PEP）_四年级（上册）_Unit 1 单词16题"},
        {"grade_6_down_unit_1_8", Mode::english, Edition::renjiao_pep, 91, "人教版（PEP）_六年级（下册）_Unit 1-4 单词91题"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(worksheet::workbook_name(row(c.row), c.edition, c.mode, c.tishu), c.name);

    const QString path = worksheet::workbook_path("/home/teacher/英语题", cases[0].name);
    EXPECT_EQ(path, QStringLiteral("/home/teacher/英语题/译林版_一年级（上册）_Unit 3 单词10题"));
    EXPECT_EQ(worksheet::generated_file_status(path),
              QStringLiteral("已生成文件 /home/teacher/英语题/译林版_一年级（上册）_Unit 3 单词10题 (保存在主文件夹的英语题文件夹内)"));
    EXPECT_TRUE(worksheet::default_output_folder().endsWith(QStringLiteral("/英语题")));
}

}  // namespace
