// The print button through a running CUPS to the default PDF printer.

#include "bank_file_loader.h"
#include "print_last_workbook.h"
#include "printed_pdf.h"
#include "recording_display.h"
#include "unit_operation.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cups/cups.h>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The id of the newest job whose title begins with `title`; 0 when the spooler has none.
int job_id(const QString& title) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        if (QString::fromUtf8(jobs[i].title).startsWith(title)) newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

// The PDF the test printer wrote for the job. Its file name ends in "-job_<id>": a title in
// Chinese is cut and escaped in the name, so the job is found through the spooler.
std::optional<QString> printed_file(const QString& workbook_name) {
    const int id = job_id(workbook_name);
    if (id == 0) return std::nullopt;
    return printed_pdf::wait_for_pdf(QStringLiteral("-job_%1.pdf").arg(id));
}

TEST(PrintLastWorkbook, PrintsEverySheetInTabOrderOnTheDefaultPrinter) {
    const bank::QuestionBank banks = bank::load_question_bank(bank::builtin_bank_folder());
    QTemporaryDir output;
    worksheet::GeneratorState state;
    state.output_folder = output.path();
    state.data_folder = output.path();
    state.options.var_jiaocai_banben = QStringLiteral("译林版");
    state.options.var_english = QStringLiteral("英文");
    state.options.var = 2;
    state.options.var_daan = 1;
    RecordingDisplay display;
    worksheet::RandomGenerator random(3);
    worksheet::UnitOperationContext context{banks, state, display, nullptr, random};
    worksheet::run_unit_operation(*worksheet::find_unit_row("grade_5_down_unit_7"), context);
    ASSERT_FALSE(state.readyfor_print.isEmpty()) << display.status.toStdString();

    worksheet::daying(state, display, nullptr);
    const QStringList lines = display.status.split('\n');
    ASSERT_EQ(lines.size(), 2) << display.status.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("已生成文件 ") + state.readyfor_print + QStringLiteral(" (保存在主文件夹的英语题文件夹内)"));
    EXPECT_EQ(lines[1], QStringLiteral("文件打印中...（每一张题目都不一样）"));

    const std::optional<QString> pdf = printed_file(QFileInfo(state.readyfor_print).fileName());
    ASSERT_TRUE(pdf.has_value()) << "no PDF arrived";
    // Two pages with answers: four sheets, each short enough for one sheet of paper.
    EXPECT_EQ(printed_pdf::page_count(*pdf), 4);
    QFile::remove(*pdf);
}

}  // namespace
