// The print path as the print button drives it: a hidden instance opens the saved workbook under
// its path without extension and prints it on the default printer (a test PDF printer).
#include "automation/spreadsheet.h"
#include "print_jobs.h"
#include "printed_pdf.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace spreadsheet {
namespace {

TEST(PrintOut, PrintsEverySheetOfTheOpenedWorkbookInTabOrder) {
    QTemporaryDir folder;
    const QString title = printed_pdf::unique_job_title(QStringLiteral("printout"));
    const QString path = folder.filePath(title);
    {
        auto build = Application::start(Application::Visibility::hidden);
        Workbook& workbook = build->add_workbook();
        for (const char* marker : {"FIRSTPAGE", "SECONDPAGE"}) {
            Worksheet& sheet = workbook.add_sheet();
            sheet.set_name(QString::fromLatin1(marker).toLower());
            sheet.range(QStringLiteral("A1")).set_column_width(QStringLiteral("43"));
            sheet.range(QStringLiteral("A3")).write_column({QString::fromLatin1(marker)});
        }
        workbook.sheet(QStringLiteral("sheet1")).remove();
        workbook.save_as(path);
        workbook.close();
    }
    auto printing = Application::start(Application::Visibility::hidden);
    Workbook& opened = printing->open_workbook(path);
    opened.print_out();
    opened.close(false);
    printing->quit();

    const auto pdf = printed_pdf::wait_for_pdf(title);
    ASSERT_TRUE(pdf.has_value()) << "no PDF arrived in " << printed_pdf::output_folder().toStdString()
                                 << " (./test starts the test printers via tools/test_printers.sh)";
    EXPECT_EQ(printed_pdf::page_count(*pdf), 2);
    EXPECT_TRUE(printed_pdf::text(*pdf, 1).contains(QStringLiteral("SECONDPAGE")));
    EXPECT_TRUE(printed_pdf::text(*pdf, 2).contains(QStringLiteral("FIRSTPAGE")));
    // The job bears the workbook's name, its file name.
    EXPECT_EQ(printed_pdf::job_destination(title + QStringLiteral(".xlsx")), QPrinterInfo::defaultPrinterName());
    QFile::remove(*pdf);
}

}  // namespace
}  // namespace spreadsheet
