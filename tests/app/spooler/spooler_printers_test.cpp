// The main window asks the real printer spooler for its list and its label.

#include "started_shell.h"

#include "spooler_printers.h"

#include "printers/printer_spooler.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

TEST(SpoolerPrinters, ListAndLabelShowWhatTheSpoolerSays) {
    ShellTestFolders test;
    app::ProgramStartup startup(app::program_inputs(test.folders()));
    ASSERT_TRUE(startup.start());

    const std::optional<QStringList> installed = platform::installed_printers();
    const QStringList expected_list = installed ? QStringList{shell::printer_placeholder} + *installed : QStringList{};
    EXPECT_EQ(startup.main_window().printers_list(), expected_list);
    EXPECT_EQ(control<QLabel>(startup.main_window(), QStringLiteral("l_dangqian_default_printer")).text(),
              platform::default_printer().value_or(shell::no_default_printer));
}

}  // namespace
