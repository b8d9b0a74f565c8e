// Against the CUPS scheduler that ./test starts with its PDF printers (tools/test_printers.sh).
#include "printers/printer_spooler.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

const QString chinese_printer = QStringLiteral("测试PDF打印机");
const QString ascii_printer = QStringLiteral("Tavrin_PDF");

// Output of a CUPS command-line tool run with this process's environment, however long a loaded
// machine takes: the test run's time limit catches a tool that hangs.
QString run_tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lpoptions file of this process's user (see own_choices_main.cpp), root included.
QString choices_file() { return qEnvironmentVariable("HOME") + QStringLiteral("/.cups/lpoptions"); }

class PrinterSpooler : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(choices_file()); }   // the scheduler's own default again
    void TearDown() override { QFile::remove(choices_file()); }
};

TEST_F(PrinterSpooler, ListsTheInstalledPrintersInTheSpoolersOrder) {
    const auto printers = installed_printers();
    ASSERT_TRUE(printers.has_value());
    EXPECT_TRUE(printers->contains(chinese_printer));
    EXPECT_TRUE(printers->contains(ascii_printer));
    QStringList unique = *printers;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    // lpstat -e lists the same destinations in the same order (no instances are set here).
    const QStringList listed =
        run_tool(QStringLiteral("/usr/bin/lpstat"), {QStringLiteral("-e")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(*printers, listed);
}

TEST_F(PrinterSpooler, LeavesInstancesOutOfThePrinterList) {
    QFile choices(choices_file());
    QDir().mkpath(QFileInfo(choices).path());
    ASSERT_TRUE(choices.open(QIODevice::WriteOnly));
    choices.write(QStringLiteral("Dest %1/draft sides=one-sided\n").arg(ascii_printer).toUtf8());
    choices.close();
    ASSERT_TRUE(run_tool(QStringLiteral("/usr/bin/lpstat"), {QStringLiteral("-e")})
                    .contains(ascii_printer + QStringLiteral("/draft")));   // the spooler has it
    const auto printers = installed_printers();
    ASSERT_TRUE(printers.has_value());
    EXPECT_FALSE(printers->contains(ascii_printer + QStringLiteral("/draft")));
    EXPECT_EQ(printers->count(ascii_printer), 1);
}

TEST_F(PrinterSpooler, NamesTheSchedulersDefaultPrinter) {
    const auto printer = default_printer();
    ASSERT_TRUE(printer.has_value());
    EXPECT_EQ(run_tool(QStringLiteral("/usr/bin/lpstat"), {QStringLiteral("-d")}).trimmed(),
              QStringLiteral("system default destination: ") + *printer);
    EXPECT_TRUE(installed_printers()->contains(*printer));
}

TEST_F(PrinterSpooler, SetsTheDefaultPrinterForThisUserAndBack) {
    const QString original = default_printer().value_or(QString());
    ASSERT_FALSE(original.isEmpty());
    const QString other = original == ascii_printer ? chinese_printer : ascii_printer;

    ASSERT_TRUE(set_default_printer(other));
    EXPECT_EQ(default_printer(), other);
    // Every other CUPS client of this user sees the choice, and so does the next start.
    EXPECT_EQ(run_tool(QStringLiteral("/usr/bin/lpstat"), {QStringLiteral("-d")}).trimmed(),
              QStringLiteral("system default destination: ") + other);
    QFile choices(choices_file());
    ASSERT_TRUE(choices.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(choices.readAll()).contains(QStringLiteral("Default ") + other));

    ASSERT_TRUE(set_default_printer(original));
    EXPECT_EQ(default_printer(), original);
}

TEST_F(PrinterSpooler, SettingTheDefaultPrinterTwiceSucceedsBothTimes) {
    const QString printer = default_printer().value_or(QString());
    ASSERT_FALSE(printer.isEmpty());
    EXPECT_TRUE(set_default_printer(printer));
    EXPECT_TRUE(set_default_printer(printer));
    EXPECT_EQ(default_printer(), printer);
}

TEST_F(PrinterSpooler, RefusesAPrinterThatIsNotInstalled) {
    const auto before = default_printer();
    for (const QString& name : {QStringLiteral("no such printer"), QString(),
                                QStringLiteral("--选中后按确定设为默认打印机--"), ascii_printer + QStringLiteral("/draft")})
        EXPECT_FALSE(set_default_printer(name)) << name.toStdString();
    EXPECT_EQ(default_printer(), before);
    EXPECT_FALSE(QFile::exists(choices_file()));
}

TEST_F(PrinterSpooler, FollowsTheDefaultTheEnvironmentNames) {
    setenv("LPDEST", ascii_printer.toUtf8().constData(), 1);
    const auto printer = default_printer();
    unsetenv("LPDEST");
    EXPECT_EQ(printer, ascii_printer);
}

TEST(PrinterSpoolerUnreachable, AnswersNothingAndRefusesToSetADefault) {
    cupsSetServer("/nonexistent/cups.sock");
    const auto printers = installed_printers();
    const auto printer = default_printer();
    const bool set = set_default_printer(QStringLiteral("Tavrin_PDF"));
    cupsSetServer(nullptr);
    EXPECT_FALSE(printers.has_value());
    EXPECT_FALSE(printer.has_value());
    EXPECT_FALSE(set);
}

}  // namespace
}  // namespace platform
