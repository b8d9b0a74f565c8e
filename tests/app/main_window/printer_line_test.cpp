// The printer list and label read while the window is built, with a spooler that answers as
// told, failures included.

#include "started_shell.h"

#include "printer_line.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

struct SpoolerCase {
    const char* what;
    FixedPrinters answers;
    QStringList list;
    QString label;
};

const QString placeholder = QStringLiteral("--选中后按确定设为默认打印机--");
const QString no_default = QStringLiteral("windows系统还未设置默认打印机！");

std::vector<SpoolerCase> spooler_cases() {
    return {
        {"no printer", {QStringList{}, std::nullopt}, {placeholder}, no_default},
        {"listing fails", {std::nullopt, std::nullopt}, {}, no_default},
        {"two printers and a default",
         {QStringList{QStringLiteral("Office_Laser"), QStringLiteral("教室打印机")}, QStringLiteral("教室打印机")},
         {placeholder, QStringLiteral("Office_Laser"), QStringLiteral("教室打印机")},
         QStringLiteral("教室打印机")},
        {"default read, listing fails", {std::nullopt, QStringLiteral("PDF")}, {}, QStringLiteral("PDF")},
        {"printers without a default", {QStringList{QStringLiteral("B"), QStringLiteral("A")}, std::nullopt},
         {placeholder, QStringLiteral("B"), QStringLiteral("A")}, no_default},
    };
}

TEST(PrinterLine, ListAndLabelFollowTheSpoolersAnswers) {
    for (const SpoolerCase& spooler : spooler_cases()) {
        SCOPED_TRACE(spooler.what);
        ShellTestFolders test;
        auto shell = start_shell(test, spooler.answers);
        EXPECT_EQ(shell->main_window().printers_list(), spooler.list);
        EXPECT_EQ(control<QLabel>(shell->main_window(), QStringLiteral("l_dangqian_default_printer")).text(), spooler.label);
    }
}

TEST(PrinterLine, AQueryWithoutAnswersCountsAsAFailure) {
    const shell::PrinterQuery unanswered;
    EXPECT_TRUE(shell::read_printers_list(unanswered).isEmpty());
    EXPECT_EQ(shell::read_printer_label(unanswered), no_default);
}

}  // namespace
