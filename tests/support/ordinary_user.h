#pragma once
// Runs a piece of a test as an ordinary user, for checks the superuser would pass whatever the
// file modes say. Under root the piece runs in a forked child that has become the user nobody;
// otherwise it runs in this process, which is an ordinary user already.

#include <QString>

#include <functional>
#include <sys/types.h>

struct OrdinaryUserRun {
    bool ran = false;
    QString said;      // what the piece returned
    QString why_not;   // when it did not run
};

// The user the piece runs as: nobody under root, else this process's own.
uid_t ordinary_user_id();
gid_t ordinary_group_id();

// The piece returns a text for the test to check (a failure's reason, a file's state).
OrdinaryUserRun run_as_ordinary_user(const std::function<QString()>& piece);
