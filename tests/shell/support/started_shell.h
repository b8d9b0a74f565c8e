#pragma once
// Start-up run on test folders, with a printer spooler that answers as told.

#include "program_startup.h"
#include "shell_test_folders.h"

#include <QStringList>

#include <memory>
#include <stdexcept>
#include <optional>

struct FixedPrinters {
    std::optional<QStringList> installed = QStringList{};
    std::optional<QString> default_printer;
};

shell::PrinterQuery fixed_printer_query(FixedPrinters printers);

// Start-up over the folders with the program's bank files; throws when start() fails.
std::unique_ptr<app::ProgramStartup> start_shell(const ShellTestFolders& folders, FixedPrinters printers = {});
// The same with the spooler asked as given.
std::unique_ptr<app::ProgramStartup> start_shell(const ShellTestFolders& folders, shell::PrinterQuery printers);

// The main window's child of that object name; throws when there is none.
template <class Widget>
Widget& control(app::MainWindow& window, const QString& name) {
    Widget* found = window.findChild<Widget*>(name);
    if (!found) throw std::runtime_error("no control " + name.toStdString());
    return *found;
}
