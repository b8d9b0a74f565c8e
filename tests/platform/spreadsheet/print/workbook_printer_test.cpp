// Prints through the running CUPS scheduler to the PDF printers of tools/test_printers.sh and
// reads the PDF that arrives. Every test prints under a job title of its own.
#include "print/workbook_printer.h"

#include "model/engine_error.h"
#include "print_jobs.h"
#include "printed_pdf.h"

#include <QFile>
#include <QPrinterInfo>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace spreadsheet {
namespace {

constexpr double point_per_pixel = 72.0 / 96.0;
constexpr double left_margin = 0.7 * 72;   // points
constexpr double top_margin = 0.75 * 72;

SheetData sheet_named(const QString& name) {
    SheetData sheet;
    sheet.name = name;
    sheet.column_widths = {{0, 43}, {1, 43}};
    return sheet;
}

// A word sheet as the builds lay it out: title block, then `items` rows of two bordered cells.
SheetData word_sheet(const QString& name, int items) {
    SheetData sheet = sheet_named(name);
    sheet.cells[{0, 0}].value = QStringLiteral("Unit 1-8 单词");
    sheet.cells[{0, 0}].format.font_size = 12;
    sheet.cells[{0, 0}].format.horizontal_alignment = xl_center;
    sheet.merges.push_back({0, 0, 0, 1});
    const BorderLine hairline{xl_continuous, xl_hairline};
    for (int row = 2; row < 2 + items; ++row) {
        for (int column = 0; column < 2; ++column) {
            Cell& cell = sheet.cells[{row, column}];
            cell.value = QStringLiteral("ROW%1%2").arg(row, 3, 10, QLatin1Char('0')).arg(column ? "B" : "A");
            cell.format.left = cell.format.top = cell.format.right = cell.format.bottom = hairline;
        }
    }
    for (int row = 0; row < 2 + items; ++row) sheet.row_heights[row] = 24.8;
    return sheet;
}

class PrintWorkbook : public ::testing::Test {
protected:
    // Prints and returns the PDF that arrived; fails the test when none arrives.
    QString print_and_wait(const WorkbookData& workbook, const char* title_prefix) {
        job_title = printed_pdf::unique_job_title(QString::fromLatin1(title_prefix));
        print_workbook(workbook, job_title);
        const auto pdf = printed_pdf::wait_for_pdf(job_title);
        if (!pdf) {
            ADD_FAILURE() << "no PDF arrived in " << printed_pdf::output_folder().toStdString()
                          << " for " << job_title.toStdString()
                          << " (is the spooler running? ./test starts it via tools/test_printers.sh)";
            return {};
        }
        pdf_path = *pdf;
        return *pdf;
    }
    void TearDown() override {
        if (!pdf_path.isEmpty()) QFile::remove(pdf_path);
    }

    QString job_title;
    QString pdf_path;
};

TEST_F(PrintWorkbook, PrintsEverySheetInTabOrderOnTheDefaultPrinter) {
    WorkbookData workbook;
    for (const char* marker : {"SECONDPAGEANSWERS", "SECONDPAGE", "FIRSTPAGEANSWERS", "FIRSTPAGE"}) {
        SheetData sheet = sheet_named(QString::fromLatin1(marker).toLower());
        sheet.cells[{2, 0}].value = QString::fromLatin1(marker);
        workbook.sheets.push_back(sheet);
    }
    const QString pdf = print_and_wait(workbook, "tab-order");
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(printed_pdf::page_count(pdf), 4);
    const char* expected[] = {"SECONDPAGEANSWERS", "SECONDPAGE", "FIRSTPAGEANSWERS", "FIRSTPAGE"};
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(printed_pdf::text(pdf, page).trimmed(), QString::fromLatin1(expected[page - 1])) << page;
    EXPECT_EQ(printed_pdf::job_destination(job_title), QPrinterInfo::defaultPrinterName());
}

TEST_F(PrintWorkbook, PrintsAnA4PortraitPageWithTextAsVectorsAndNoPicture) {
    WorkbookData workbook{{word_sheet(QStringLiteral("单词1"), 6)}, 0};
    const QString pdf = print_and_wait(workbook, "vector-text");
    ASSERT_FALSE(pdf.isEmpty());
    const QSizeF size = printed_pdf::page_size(pdf);
    EXPECT_NEAR(size.width(), 595.3, 1.0);
    EXPECT_NEAR(size.height(), 841.9, 1.0);
    EXPECT_GE(printed_pdf::embedded_font_count(pdf), 1);
    EXPECT_EQ(printed_pdf::image_count(pdf), 0);
    const QString text = printed_pdf::text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("ROW002A"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ROW007B"))) << text.toStdString();
}

// The PDF printer's PostScript stage does not always keep the Unicode of Chinese glyphs, so the
// Chinese title is looked for on the drawn page: ink where the merged title cell is.
TEST_F(PrintWorkbook, PrintsChineseTextInItsCell) {
    SheetData sheet = sheet_named(QStringLiteral("单词1"));
    sheet.row_heights = {{0, 24.8}, {1, 24.8}};
    sheet.cells[{0, 0}].value = QStringLiteral("单词测试");
    sheet.cells[{0, 0}].format.horizontal_alignment = xl_center;
    sheet.merges.push_back({0, 0, 0, 1});
    sheet.cells[{1, 0}].value = QStringLiteral("LATIN");
    const QString pdf = print_and_wait({{sheet}, 0}, "chinese-text");
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(printed_pdf::text(pdf).contains(QStringLiteral("LATIN")));
    EXPECT_EQ(printed_pdf::image_count(pdf), 0);
    const QImage page = printed_pdf::page_picture(pdf, 1, 96);   // pixels as on screen
    ASSERT_FALSE(page.isNull());
    auto ink_in = [&](QRect area) {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
        return ink;
    };
    const int left = qRound(0.7 * 96), top = qRound(0.75 * 96);
    const QRect title = ink_in(QRect(left, top, 612, 33));
    ASSERT_FALSE(title.isNull());
    EXPECT_NEAR(title.center().x(), left + 306, 4);   // centred over the merge of A and B
    EXPECT_GE(title.width(), 4 * 12);                  // four glyphs of about 15 px
    EXPECT_TRUE(ink_in(QRect(left + 320, top + 33, 280, 33)).isNull());
}

TEST_F(PrintWorkbook, PlacesCellsInsideTheMarginsAtFullSize) {
    SheetData sheet = sheet_named(QStringLiteral("Sheet1"));
    sheet.row_heights = {{0, 24.8}, {1, 70}};
    sheet.cells[{0, 0}].value = QStringLiteral("TOPLEFT");
    sheet.cells[{0, 1}].value = QStringLiteral("TOPRIGHT");
    sheet.cells[{1, 0}].value = QStringLiteral("SECONDROW");
    const QString pdf = print_and_wait({{sheet}, 0}, "margins");
    ASSERT_FALSE(pdf.isEmpty());
    const auto words = printed_pdf::words(pdf);
    auto box_of = [&](const char* text) {
        const auto it = std::find_if(words.begin(), words.end(),
                                     [&](const auto& word) { return word.text == QLatin1String(text); });
        return it == words.end() ? QRectF() : it->box;
    };
    const QRectF top_left = box_of("TOPLEFT"), top_right = box_of("TOPRIGHT"), second = box_of("SECONDROW");
    ASSERT_FALSE(top_left.isNull());
    ASSERT_FALSE(top_right.isNull());
    ASSERT_FALSE(second.isNull());
    // The text starts a padding of 2 px after the margin; column A is 306 px wide.
    EXPECT_NEAR(top_left.left(), left_margin + 2 * point_per_pixel, 1.5);
    EXPECT_NEAR(top_right.left() - top_left.left(), 306 * point_per_pixel, 1.0);
    // Bottom-aligned texts: rows 1 and 2 end 33 px and 33 + 93 px below the top margin; the
    // baseline sits 2 px and Carlito's descent (a quarter of the em) above the row's bottom.
    const double first_row_bottom = top_margin + 33 * point_per_pixel;
    EXPECT_GE(top_left.bottom(), first_row_bottom - 2 * point_per_pixel - 0.25 * 11 - 0.5);
    EXPECT_LE(top_left.bottom(), first_row_bottom);
    EXPECT_NEAR(second.bottom() - top_left.bottom(), 93 * point_per_pixel, 1.0);
    EXPECT_GT(top_left.top(), top_margin);
}

TEST_F(PrintWorkbook, ContinuesALongSheetOnFurtherPagesWithWholeRows) {
    const int items = 165;
    const QString pdf = print_and_wait({{word_sheet(QStringLiteral("单词1"), items)}, 0}, "long-sheet");
    ASSERT_FALSE(pdf.isEmpty());
    // 29 rows of 33 px fill the 978 px of a page; 167 rows need 6 pages.
    ASSERT_EQ(printed_pdf::page_count(pdf), 6);
    const auto words = printed_pdf::words(pdf);
    const QSizeF page = printed_pdf::page_size(pdf);
    for (int row = 2; row < 2 + items; ++row) {
        for (const char* column : {"A", "B"}) {
            const QString text = QStringLiteral("ROW%1%2").arg(row, 3, 10, QLatin1Char('0')).arg(column);
            const auto count = std::count_if(words.begin(), words.end(),
                                             [&](const auto& word) { return word.text == text; });
            ASSERT_EQ(count, 1) << text.toStdString();
            const auto word = *std::find_if(words.begin(), words.end(),
                                            [&](const auto& w) { return w.text == text; });
            EXPECT_EQ(word.page, row / 29 + 1) << text.toStdString();
            EXPECT_LE(word.box.bottom(), page.height() - top_margin + 0.5) << text.toStdString();
            EXPECT_GE(word.box.top(), top_margin) << text.toStdString();
        }
    }
}

TEST_F(PrintWorkbook, PrintsColumnsBeyondThePageWidthOnFurtherPages) {
    SheetData sheet = sheet_named(QStringLiteral("Sheet1"));
    sheet.column_widths[2] = 43;   // three columns of 306 px; two fit the page's width
    sheet.cells[{0, 0}].value = QStringLiteral("COLUMNA");
    sheet.cells[{0, 1}].value = QStringLiteral("COLUMNB");
    sheet.cells[{0, 2}].value = QStringLiteral("COLUMNC");
    const QString pdf = print_and_wait({{sheet}, 0}, "wide-sheet");
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(printed_pdf::page_count(pdf), 2);
    EXPECT_EQ(printed_pdf::text(pdf, 1).simplified(), QStringLiteral("COLUMNA COLUMNB"));
    EXPECT_EQ(printed_pdf::text(pdf, 2).simplified(), QStringLiteral("COLUMNC"));
}

TEST_F(PrintWorkbook, PrintsTheLinesOfSentenceCellsAndSkipsEmptySheets) {
    SheetData sentences = sheet_named(QStringLiteral("连词成句1"));
    for (int row = 2; row < 14; ++row) {
        sentences.cells[{row, 0}].value = QStringLiteral("LINE%1\nWORDS%1").arg(row);
        sentences.merges.push_back({row, 0, row, 1});
        sentences.row_heights[row] = 70;   // 93 px: ten rows a page
    }
    const QString pdf = print_and_wait({{SheetData{}, sentences, SheetData{}}, 0}, "sentences");
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(printed_pdf::page_count(pdf), 2);
    const QString first = printed_pdf::text(pdf, 1), second = printed_pdf::text(pdf, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("LINE2")));
    EXPECT_TRUE(first.contains(QStringLiteral("WORDS9")));
    EXPECT_FALSE(first.contains(QStringLiteral("LINE12")));
    EXPECT_TRUE(second.contains(QStringLiteral("LINE13")));
    EXPECT_TRUE(second.contains(QStringLiteral("WORDS13")));
}

TEST_F(PrintWorkbook, FollowsTheUsersChoiceOfDefaultPrinter) {
    // LPDEST is the user's default destination for every CUPS client, Qt's print support included.
    const QString other = QPrinterInfo::defaultPrinterName() == QStringLiteral("Tavrin_PDF")
                              ? QStringLiteral("测试PDF打印机")
                              : QStringLiteral("Tavrin_PDF");
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(other));
    setenv("LPDEST", other.toUtf8().constData(), 1);
    SheetData sheet = sheet_named(QStringLiteral("Sheet1"));
    sheet.cells[{0, 0}].value = QStringLiteral("CHOSENPRINTER");
    const QString pdf = print_and_wait({{sheet}, 0}, "chosen-printer");
    unsetenv("LPDEST");
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(printed_pdf::job_destination(job_title), other);
}

void expect_refused(const WorkbookData& workbook, const QString& reason_part) {
    try {
        print_workbook(workbook, printed_pdf::unique_job_title(QStringLiteral("refused")));
        ADD_FAILURE() << "printed";
    } catch (const EngineError& error) {
        EXPECT_EQ(error.operation(), QStringLiteral("PrintOut"));
        EXPECT_TRUE(error.reason().contains(reason_part)) << error.reason().toStdString();
    }
}

TEST(PrintWorkbookRefusal, SaysSoWhenThereIsNoDefaultPrinter) {
    cupsSetServer("/nonexistent/cups.sock");   // a spooler that cannot be reached lists no printer
    SheetData sheet;
    sheet.cells[{0, 0}].value = QStringLiteral("x");
    expect_refused({{sheet}, 0}, QStringLiteral("no default printer"));
    cupsSetServer(nullptr);
}

// Within the reader's used range, rows of 400 points each fill a page of their own.
SheetData sheet_of_tall_rows(int rows) {
    SheetData sheet;
    sheet.cells[{0, 0}].value = QStringLiteral("x");
    sheet.cells[{rows - 1, 0}].value = QStringLiteral("y");
    for (int row = 0; row < rows; ++row) sheet.row_heights[row] = 400;
    return sheet;
}

TEST(PrintWorkbookRefusal, RefusesMoreThanTenThousandPagesBeforeAnyPageIsMade) {
    expect_refused({{sheet_of_tall_rows(6000), sheet_of_tall_rows(4001)}, 0}, QStringLiteral("more than 10000 pages"));
    expect_refused({{sheet_of_tall_rows(65536)}, 0}, QStringLiteral("more than 10000 pages"));
}

TEST(PrintWorkbookRefusal, SaysSoWhenTheWorkbookHasNothingToPrint) {
    expect_refused({{SheetData{}, SheetData{}}, 0}, QStringLiteral("nothing to print"));
    expect_refused({}, QStringLiteral("nothing to print"));
}

}  // namespace
}  // namespace spreadsheet
