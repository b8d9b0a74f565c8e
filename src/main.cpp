// Entry of the worksheet generator: start-up from the working folder, then the event loop.

#include "spooler_printers.h"
#include "workbook_naming.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::ProgramStartup startup(app::program_inputs({QDir::currentPath(), worksheet::default_output_folder()}));
    if (!startup.start()) return EXIT_FAILURE;
    return startup.run();
}
