// The print button through a running CUPS to the default PDF printer.

#include "bank_file_loader.h"
#include "print_last_workbook.h"
#include "print_jobs.h"
#include "printed_pdf.h"
#include "recording_display.h"
#include "openpyxl.h"
#include "unit_operation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

#include <QFileInfo>
#include <QPageLayout>
#include <QTemporaryDir>

#include "picture/range_geometry.h"
#include "print/sheet_pages.h"
#include "spreadsheet.h"

namespace {

// Builds a unit of 译林版 with answers and prints it with the print button.
class PrintLastWorkbook : public testing::Test {
protected:
    void SetUp() override {
        state.output_folder = output.path();
        state.data_folder = output.path();
        state.options.var_jiaocai_banben = QStringLiteral("译林版");
        state.options.var_daan = 1;
    }
    void build_and_print(const char* unit, unsigned seed) {
        const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
        worksheet::RandomGenerator random(seed);
        worksheet::UnitOperationContext context{banks, state, display, nullptr, random};
        worksheet::run_unit_operation(*worksheet::find_unit_row(unit), context);
        ASSERT_FALSE(state.readyfor_print.isEmpty()) << display.status.toStdString();
        worksheet::daying(state, display, nullptr);
    }

    QTemporaryDir output;
    worksheet::GeneratorState state;
    RecordingDisplay display;
};

TEST_F(PrintLastWorkbook, PrintsEverySheetInTabOrderOnTheDefaultPrinter) {
    state.options.var_english = QStringLiteral("填空AB");   // every sheet different
    state.options.var = 2;
    build_and_print("grade_5_down_unit_7", 3);
    if (HasFatalFailure()) return;
    const QStringList lines = display.status.split('\n');
    ASSERT_EQ(lines.size(), 2) << display.status.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("已生成文件 ") + state.readyfor_print + QStringLiteral(" (保存在主文件夹的英语题文件夹内)"));
    EXPECT_EQ(lines[1], QStringLiteral("文件打印中...（每一张题目都不一样）"));

    const std::optional<QString> pdf = printed_pdf::printed_file_of_newest_job(QFileInfo(state.readyfor_print).fileName());
    ASSERT_TRUE(pdf.has_value()) << "no PDF arrived";
    // Two pages with answers: four sheets, each short enough for one sheet of paper, printed in
    // tab order: each page holds the Latin words of its sheet's items.
    ASSERT_EQ(printed_pdf::page_count(*pdf), 4);
    const QJsonObject workbook = spreadsheet::testing::read_with_openpyxl(state.readyfor_print + ".xlsx");
    const QJsonArray sheets = workbook["sheets"].toArray();
    ASSERT_EQ(sheets.size(), 4);
    const QRegularExpression latin(QStringLiteral("[A-Za-z_'-]{2,}"));
    std::vector<QStringList> sheet_words;
    for (int page = 1; page <= 4; ++page) {
        const QString printed = printed_pdf::text(*pdf, page);
        const QJsonObject cells = workbook["content"][sheets[page - 1].toString()]["cells"].toObject();
        QStringList words;
        for (const char* item : {"A3", "B3", "A5"})
            for (const auto& word : latin.globalMatch(cells[QLatin1String(item)].toObject()["value"].toString()))
                words << word.captured();
        for (const QString& word : words)
            EXPECT_TRUE(printed.contains(word)) << "page " << page << " lacks " << word.toStdString();
        sheet_words.push_back(words);
    }
    // The blanks differ from sheet to sheet; the two answer sheets hold the same words.
    for (size_t first = 0; first < 4; ++first) {
        for (size_t second = first + 1; second < 4; ++second) {
            if (first != 0 || second != 2) {
                EXPECT_NE(sheet_words[first], sheet_words[second]) << "sheets " << first << " and " << second;
            }
        }
    }
    QFile::remove(*pdf);
}

// The printed page's printable area in 96-dpi pixels, and how far below the paper's top edge it
// begins, in points: A4 portrait with the spreadsheet program's default margins.
const QPageLayout printed_page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0.7, 0.75, 0.7, 0.75),
                               QPageLayout::Inch);

// The words of the first line of a sentence item: its scrambled words and punctuation marks.
QStringList scrambled_words(const QString& item) {
    return item.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// At the largest size the sentence items take up to five lines; the rows grow for them, so the
// printed scrambled words of every item lie in the item's own row on the page that row is printed
// on, question and answer sheets alike, and none is cut off above its row.
TEST_F(PrintLastWorkbook, AtTheLargeSizeEveryItemsScrambledWordsLieInItsRowOnItsPage) {
    state.options.var_english = QStringLiteral("连词成句");
    state.options.zihao_xialakuang = QStringLiteral("字号：大号");
    build_and_print("grade_6_up_unit_4", 19);   // the unit with the longest sentence of the banks
    if (HasFatalFailure()) return;
    const std::optional<QString> pdf = printed_pdf::printed_file_of_newest_job(QFileInfo(state.readyfor_print).fileName());
    ASSERT_TRUE(pdf.has_value()) << "no PDF arrived";

    auto application = spreadsheet::Application::start(spreadsheet::Application::Visibility::hidden);
    const spreadsheet::WorkbookData workbook = application->open_workbook(state.readyfor_print).snapshot();
    const QSizeF printable = printed_page.paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
    const double top_margin = printed_page.margins(QPageLayout::Point).top();
    const std::vector<printed_pdf::Word> printed = printed_pdf::words(*pdf);
    int page = 0, items = 0;
    for (const spreadsheet::SheetData& sheet : workbook.sheets) {
        for (const spreadsheet::CellRange& cells : spreadsheet::sheet_pages(sheet, printable)) {
            ++page;
            const spreadsheet::RangeGeometry geometry(sheet, cells);
            for (int row = std::max(2, cells.first_row); row <= cells.last_row; ++row) {
                const double top = top_margin + geometry.row_edge(row) * 0.75;
                const double bottom = top_margin + geometry.row_edge(row + 1) * 0.75;
                const QString item = sheet.cells.at({row, 0}).value;
                for (const QString& word : scrambled_words(item)) {
                    const bool in_row = std::any_of(printed.begin(), printed.end(), [&](const printed_pdf::Word& seen) {
                        return seen.page == page && seen.text == word && seen.box.center().y() > top &&
                               seen.box.center().y() < bottom;
                    });
                    EXPECT_TRUE(in_row) << sheet.name.toStdString() << " row " << row + 1 << " on page " << page
                                        << ": " << word.toStdString() << " of " << item.toStdString();
                }
                ++items;
            }
        }
    }
    EXPECT_EQ(page, printed_pdf::page_count(*pdf));
    EXPECT_EQ(items, 2 * 13) << "the question and the answer sheet of the unit's 13 sentences";
    QFile::remove(*pdf);
}

}  // namespace
