// The buttons of the 人教版（PEP） grids build the workbook of their own row from that edition's
// bank, and a button built by one switch reads the edition in force when it is clicked.

#include "edition_window_test.h"

#include "openpyxl.h"
#include "shipped_bank_counts.h"

#include "workbook_naming.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonObject>

namespace {

const QString grade_words = QStringLiteral("一二三四五六");

int shipped_count(const QString& bank, int unit) {
    for (const ShippedBankCounts& counts : shipped_bank_counts)
        if (QString::fromLatin1(counts.bank) == bank) return unit == 0 ? counts.merged : counts.units.at(unit - 1);
    throw std::runtime_error("no bank " + bank.toStdString());
}

class EditionButtonsTest : public EditionWindowTest {
protected:
    QStringList workbooks() const {
        return QDir(test.folders().output_folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }
    // Clicks the button and returns the one workbook that the click added.
    QString click_and_find_workbook(const QString& button_name) {
        const QStringList before = workbooks();
        QPushButton* button = find_button(button_name);
        if (!button) throw std::runtime_error("no button " + button_name.toStdString());
        panels().show_panel(button_name.mid(8, 1).toInt());
        mark_cues();
        QTest::mouseClick(button, Qt::LeftButton);
        QStringList added = workbooks();
        for (const QString& earlier : before) added.removeAll(earlier);
        if (added.size() != 1) return QStringLiteral("(%1 new workbooks) ").arg(added.size()) + window().status_box().toPlainText();
        return added.front();
    }
    QString path_of(const QString& workbook) const { return test.output_file(workbook); }
    QJsonObject cells_of(const QString& workbook, const QString& sheet) {
        return spreadsheet::testing::read_with_openpyxl(path_of(workbook))[QStringLiteral("content")][sheet][QStringLiteral("cells")]
            .toObject();
    }
    QString cell(const QJsonObject& cells, const char* address) {
        return cells[QString::fromLatin1(address)][QStringLiteral("value")].toString();
    }
    void choose_mode(const char* radio) { click(radio); }
};

// Every unit button of every 人教版（PEP） grid: the name is made of the edition, the grade and
// semester, the unit or span of the caption, 单词 and the count of the shipped bank.
TEST_F(EditionButtonsTest, EveryPepButtonBuildsTheWorkbookOfItsOwnRow) {
    switch_to(Edition::pep);
    int clicked = 0;
    for (int grade = 3; grade <= 6; ++grade)
        for (QPushButton* button : panel(grade).findChildren<QPushButton*>()) {
            if (button->objectName().isEmpty()) continue;
            const QString caption = button->text();
            SCOPED_TRACE(caption.toStdString() + " of grade " + std::to_string(grade));
            const bool up = caption.contains(QStringLiteral("上"));
            const QString label = caption.section(QLatin1Char(' '), 0, 1);
            const int unit = label.contains(QLatin1Char('-')) ? 0 : label.section(QLatin1Char(' '), 1).toInt();
            const QString bank = QStringLiteral("renjiao_pep_grade_%1_%2_word").arg(grade).arg(up ? "up" : "down");
            const QString expected = QStringLiteral("人教版（PEP）_") + grade_words[grade - 1] + QStringLiteral("年级（") +
                                     (up ? QStringLiteral("上") : QStringLiteral("下")) + QStringLiteral("册）_") + label +
                                     QStringLiteral(" 单词") + QString::number(shipped_count(bank, unit)) + QStringLiteral("题.xlsx");

            EXPECT_EQ(click_and_find_workbook(button->objectName()), expected);
            EXPECT_EQ(window().state().readyfor_print + QStringLiteral(".xlsx"), path_of(expected));
            EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("page_2.wav")});
            ++clicked;
        }
    EXPECT_EQ(clicked, 3 * 14 + 12);
}

TEST_F(EditionButtonsTest, TheSecondSemesterOfGradeSixSpansUnitsOneToFour) {
    switch_to(Edition::pep);
    choose_mode("rdb_english");
    const QString workbook = click_and_find_workbook(QStringLiteral("b_grade_6_down_unit_1_8"));
    ASSERT_EQ(workbook, QStringLiteral("人教版（PEP）_六年级（下册）_Unit 1-4 单词91题.xlsx"));
    const QString path = test.output_file(QStringLiteral("人教版（PEP）_六年级（下册）_Unit 1-4 单词91题"));
    EXPECT_EQ(window().state().readyfor_print, path);
    EXPECT_EQ(window().status_box().toPlainText(), worksheet::generated_file_status(path));
    EXPECT_EQ(cell(cells_of(workbook, QStringLiteral("单词1")), "A1"), QStringLiteral("Unit 1-4 单词"));
}

// A headword of units 2 and 6 counts once, at its place in unit 2 (item 25 + 17), with the gloss
// of unit 6.
TEST_F(EditionButtonsTest, TheFirstSemesterOfGradeSixMergesARepeatedHeadwordOnce) {
    switch_to(Edition::pep);
    choose_mode("rdb_chinese_english");
    const QString workbook = click_and_find_workbook(QStringLiteral("b_grade_6_up_unit_1_8"));
    ASSERT_EQ(workbook, QStringLiteral("人教版（PEP）_六年级（上册）_Unit 1-6 单词146题.xlsx"));
    const QJsonObject cells = cells_of(workbook, QStringLiteral("单词1"));
    EXPECT_EQ(cell(cells, "A1"), QStringLiteral("Unit 1-6 单词"));
    EXPECT_EQ(cell(cells, "A44"), QStringLiteral("wear  穿；戴"));
}

struct EditionBuild {
    const char* edition;   // the radio button
    const char* mode;      // the radio button
    const char* button;
    const char* workbook;
    const char* title;     // A1 of the first question sheet
};

// The same button builds from the bank of the edition in force at the click.
const EditionBuild same_button_builds[] = {
    {"rdb_yilin", "rdb_chinese", "b_grade_6_down_unit_2", "译林版_六年级（下册）_Unit 2 单词13题.xlsx", "Unit 2 单词"},
    {"rdb_renjiao", "rdb_chinese", "b_grade_6_down_unit_2", "人教版（PEP）_六年级（下册）_Unit 2 单词24题.xlsx", "Unit 2 单词"},
    {"rdb_yilin", "rdb_tiankong_B", "b_grade_6_up_unit_3", "译林版_六年级（上册）_Unit 3 单词18题.xlsx", "Unit 3 单词"},
    {"rdb_renjiao", "rdb_tiankong_B", "b_grade_6_up_unit_3", "人教版（PEP）_六年级（上册）_Unit 3 单词27题.xlsx", "Unit 3 单词"},
    {"rdb_yilin", "rdb_chinese", "b_grade_6_up_unit_1_8", "译林版_六年级（上册）_Unit 1-8 单词165题.xlsx", "Unit 1-8 单词"},
    {"rdb_yilin", "rdb_liancichengju", "b_grade_6_up_unit_1_8", "译林版_六年级（上册）_Unit 1-8 连词成句131题.xlsx", "Unit 1-8 连词成句"},
    {"rdb_yilin", "rdb_chinese", "b_grade_6_down_unit_1_8", "译林版_六年级（下册）_Unit 1-8 单词117题.xlsx", "Unit 1-8 单词"},
    {"rdb_yilin", "rdb_liancichengju", "b_grade_6_down_unit_1_8", "译林版_六年级（下册）_Unit 1-8 连词成句149题.xlsx", "Unit 1-8 连词成句"},
    {"rdb_renjiao", "rdb_liancichengju", "b_grade_3_up_unit_1_8", "人教版（PEP）_三年级（上册）_Unit 1-6 连词成句63题.xlsx", "Unit 1-6 连词成句"},
    {"rdb_renjiao", "rdb_chinese", "b_grade_5_up_unit_1_8", "人教版（PEP）_五年级（上册）_Unit 1-6 单词130题.xlsx", "Unit 1-6 单词"},
    {"rdb_yilin", "rdb_chinese", "b_grade_5_up_unit_1_8", "译林版_五年级（上册）_Unit 1-8 单词147题.xlsx", "Unit 1-8 单词"},
};

TEST_F(EditionButtonsTest, AButtonReadsTheEditionInForceWhenItIsClicked) {
    for (const EditionBuild& build : same_button_builds) {
        SCOPED_TRACE(build.workbook);
        mark_cues();
        click(build.edition);
        click(build.mode);
        const QString workbook = click_and_find_workbook(QString::fromLatin1(build.button));
        ASSERT_EQ(workbook, QString::fromUtf8(build.workbook));
        const bool sentences = QString::fromUtf8(build.title).contains(QStringLiteral("连词成句"));
        EXPECT_EQ(cell(cells_of(workbook, sentences ? QStringLiteral("连词成句1") : QStringLiteral("单词1")), "A1"),
                  QString::fromUtf8(build.title));
    }
}

// 人教版（PEP） has no sentences in grades 4 to 6: the click says so, saves nothing and keeps the
// workbook to print.
TEST_F(EditionButtonsTest, APepButtonWithoutSentencesSavesNothing) {
    switch_to(Edition::pep);
    const QString earlier = click_and_find_workbook(QStringLiteral("b_grade_6_up_unit_2"));
    ASSERT_TRUE(earlier.endsWith(QStringLiteral(".xlsx"))) << earlier.toStdString();
    const QString readyfor_print = window().state().readyfor_print;
    choose_mode("rdb_liancichengju");
    for (const char* name : {"b_grade_6_up_unit_1", "b_grade_6_down_unit_1_8", "b_grade_4_up_unit_2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(click_and_find_workbook(QString::fromLatin1(name)).startsWith(QStringLiteral("(0 new workbooks)")));
        EXPECT_TRUE(window().status_box().toPlainText().contains(QStringLiteral("没有连词成句题目")));
        EXPECT_EQ(window().state().readyfor_print, readyfor_print);
        EXPECT_TRUE(cues_requested().empty());
    }
}

}  // namespace
