#include "started_shell.h"

#include "bank_file_loader.h"

#include <stdexcept>

shell::PrinterQuery fixed_printer_query(FixedPrinters printers) {
    return shell::PrinterQuery{[installed = printers.installed] { return installed; },
                               [name = printers.default_printer] { return name; },
                               [](const QString&) { return false; }};
}

std::unique_ptr<app::ProgramStartup> start_shell(const ShellTestFolders& folders, FixedPrinters printers) {
    return start_shell(folders, fixed_printer_query(std::move(printers)));
}

std::unique_ptr<app::ProgramStartup> start_shell(const ShellTestFolders& folders, shell::PrinterQuery printers) {
    auto startup = std::make_unique<app::ProgramStartup>(
        app::StartupInputs{folders.folders(), bank::builtin_bank_folder(), std::move(printers)});
    if (!startup->start()) throw std::runtime_error("start-up stopped");
    return startup;
}
