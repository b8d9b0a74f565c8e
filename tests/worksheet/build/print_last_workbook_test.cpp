// The print button through a running CUPS to the default PDF printer.

#include "bank_file_loader.h"
#include "print_last_workbook.h"
#include "printed_pdf.h"
#include "recording_display.h"
#include "openpyxl.h"
#include "unit_operation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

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
    state.options.var_english = QStringLiteral("填空AB");   // every sheet different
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

}  // namespace
