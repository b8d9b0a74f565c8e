#pragma once
// The printer spooler as the main window asks it, and the inputs of a real run.

#include "printer_line.h"
#include "program_startup.h"

namespace app {

shell::PrinterQuery spooler_printer_query();

// The program's bank files and the printer spooler, over the given folders.
StartupInputs program_inputs(shell::ShellFolders folders);

}  // namespace app
