#include "spooler_printers.h"

#include "bank_file_loader.h"
#include "printers/printer_spooler.h"

namespace app {

using namespace shell;

PrinterQuery spooler_printer_query() {
    return PrinterQuery{platform::installed_printers, platform::default_printer, platform::choose_default_printer};
}

StartupInputs program_inputs(ShellFolders folders) {
    return StartupInputs{std::move(folders), bank::builtin_bank_folder(), spooler_printer_query()};
}

}  // namespace app
