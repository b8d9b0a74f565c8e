#pragma once
// Runs a test as an ordinary user, for checks the superuser would pass whatever the file modes
// say. Under root the test program is started again in a new process that has become the user
// nobody, with only the current test selected; its result becomes the current test's. The new
// process starts from nothing, so no thread of this one is carried into it.

#include <QString>
#include <QStringList>

#include <sys/types.h>

// The user such a run is: nobody under root, else this process's own.
uid_t ordinary_user_id();
gid_t ordinary_group_id();

// Whether this process is the superuser, who may write any file and folder.
bool runs_as_superuser();

struct OrdinaryUserRun {
    bool ran = false;       // the test program started as the user and ran the test
    bool passed = false;
    bool skipped = false;
    QString output;         // what the test program printed, or why it did not start
};

// Runs the current test again as the user nobody, with `environment` ("NAME=value" entries) added
// to this process's own. Only for the superuser: it alone may become another user.
OrdinaryUserRun rerun_as_ordinary_user(const QStringList& environment = {});

// The same, made the current test's result: a failure carries the run's output, a skip skips.
void expect_passes_as_ordinary_user(const QStringList& environment = {});
