// Runs the spooler tests against the real scheduler, but with the user's printer choices
// (lpoptions) in a folder of this process: setting a default here changes nothing for the machine
// or for other tests running at the same time. CUPS reads these variables on its first call.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir choices;
    if (!choices.isValid()) return 1;
    const QByteArray folder = choices.path().toUtf8();
    setenv("HOME", folder.constData(), 1);              // the user's ~/.cups/lpoptions, root's too
    setenv("CUPS_SERVERROOT", folder.constData(), 1);   // no system-wide lpoptions either
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    return RUN_ALL_TESTS();
}
