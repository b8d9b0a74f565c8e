// A left click on a unit button builds that unit's workbook; blank buttons do nothing.

#include "started_window_test.h"

#include "workbook_naming.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList sheet_titles(const QString& xlsx) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_WORKBOOK_SCRIPT), xlsx});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw std::runtime_error("openpyxl could not read " + xlsx.toStdString() + ": " +
                                 python.readAllStandardError().toStdString());
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class UnitButtonsTest : public StartedWindowTest {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        files_before = workbooks();
    }
    QStringList workbooks() const {
        return QDir(test.folders().output_folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }
    QStringList new_workbooks() const {
        QStringList added = workbooks();
        for (const QString& earlier : files_before) added.removeAll(earlier);
        return added;
    }

    QStringList files_before;
};

// One unit of every panel, single units and whole semesters, both semesters.
const char* const one_unit_per_panel[] = {"grade_1_up_unit_1", "grade_2_down_unit_1_8", "grade_3_up_unit_3",
                                          "grade_4_down_unit_8", "grade_5_up_unit_1_8", "grade_6_down_unit_2"};

TEST_F(UnitButtonsTest, ALeftClickBuildsTheWorkbookOfItsOwnUnit) {
    for (const char* name : one_unit_per_panel) {
        SCOPED_TRACE(name);
        const worksheet::UnitTableRow& row = *worksheet::find_unit_row(QString::fromLatin1(name));
        window().grade_panels().show_panel(row.grade);
        mark_cues();

        QTest::mouseClick(&control<QPushButton>(window(), row.button_name()), Qt::LeftButton);

        const QStringList added = new_workbooks();
        ASSERT_EQ(added.size(), 1) << window().status_box().toPlainText().toStdString();
        // Edition prefix and title of this very row, then the item count.
        const QString stem = row.edition_prefix(bank::Edition::yilin) + row.title(bank::Edition::yilin, worksheet::Mode::chinese);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(stem) + QStringLiteral("\\d+题\\.xlsx$"))
                        .match(added.front())
                        .hasMatch())
            << added.front().toStdString();
        const QString path = QDir(test.folders().output_folder).filePath(added.front());
        EXPECT_EQ(window().state().readyfor_print + QStringLiteral(".xlsx"), path);
        EXPECT_EQ(window().status_box().toPlainText(), worksheet::generated_file_status(window().state().readyfor_print));
        EXPECT_EQ(sheet_titles(path), QStringList{QStringLiteral("单词1")});
        EXPECT_EQ(cues_requested(), std::vector<QString>{QStringLiteral("page_2.wav")});
        files_before = workbooks();
    }
}

TEST_F(UnitButtonsTest, ABuildEmptiesTheSuperQueueAndResetsTheCount) {
    worksheet::SuperQueue& queue = window().state().queue;
    queue.super_chuti_list << QStringLiteral("super_grade_1_up_unit_2");
    queue.tishu_show.push_back(9);
    window().set_count_label(worksheet::count_label_text(9));

    click("b_grade_1_up_unit_2");
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(queue.tishu_show.empty());
    EXPECT_EQ(control<QLabel>(window(), QStringLiteral("l5")).text(), QStringLiteral("题数：0"));
    EXPECT_EQ(new_workbooks().size(), 1);
}

TEST_F(UnitButtonsTest, BlankButtonsDoNothing) {
    const QString status = window().status_box().toPlainText();
    for (int grade = 1; grade <= 6; ++grade) {
        window().grade_panels().show_panel(grade);
        QFrame& panel = control<QFrame>(window(), QStringLiteral("fm_class_%1").arg(grade));
        for (QPushButton* blank : panel.findChildren<QPushButton*>())
            if (blank->text().isEmpty()) QTest::mouseClick(blank, Qt::LeftButton);
    }
    EXPECT_TRUE(new_workbooks().isEmpty());
    EXPECT_EQ(window().status_box().toPlainText(), status);
    EXPECT_TRUE(cues_requested().empty());
    EXPECT_TRUE(window().state().readyfor_print.isEmpty());
    EXPECT_TRUE(messages.all().empty());
}

TEST_F(UnitButtonsTest, TheBuildReadsTheOptionsInForceWhenItRuns) {
    click("rdb2");
    click("daan");
    click("rdb_liancichengju");
    click("b_grade_1_up_unit_4");

    const QStringList added = new_workbooks();
    ASSERT_EQ(added.size(), 1) << window().status_box().toPlainText().toStdString();
    EXPECT_TRUE(added.front().startsWith(QStringLiteral("译林版_一年级（上册）_Unit 4 连词成句"))) << added.front().toStdString();
    // Two sheet passes with answers; each new sheet goes in front.
    EXPECT_EQ(sheet_titles(QDir(test.folders().output_folder).filePath(added.front())),
              QStringList({QStringLiteral("连词成句2_答案"), QStringLiteral("连词成句2"), QStringLiteral("连词成句1_答案"),
                           QStringLiteral("连词成句1")}));
}

}  // namespace
