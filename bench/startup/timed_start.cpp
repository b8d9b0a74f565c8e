#include "timed_start.h"

#include "spooler_printers.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace bench {

bool wait_until_exposed(QWidget& window, benchmark::State& state) {
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    if (!exposed) state.SkipWithError("window not exposed");
    QCoreApplication::processEvents();
    return exposed;
}

void start_once(const shell::ShellFolders& folders) { app::ProgramStartup(app::program_inputs(folders)).start(); }

bool timed_start(const shell::ShellFolders& folders, benchmark::State& state) {
    auto startup = std::make_unique<app::ProgramStartup>(app::program_inputs(folders));
    const bool started = startup->start();
    if (started) {
        startup->main_window().show();
        wait_until_exposed(startup->main_window(), state);
    } else {
        state.SkipWithError("start-up stopped");
    }
    state.PauseTiming();
    startup.reset();
    return started;
}

}  // namespace bench
