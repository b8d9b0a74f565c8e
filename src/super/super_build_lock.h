#pragma once
// One super build at a time in an output folder: every open program writes the same intermediate
// files there, so a build holds the folder's lock file (.超级出题.lock) from clearing what an earlier
// build left to its save.

#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

namespace super {

class SuperBuildLock {
public:
    // Takes the lock, waiting at most `wait` while a running program holds it. A lock file whose
    // program no longer runs is taken over at once, and so is one that names no program once it is
    // older than QLockFile's stale time; a running program's lock never is, however old, for it
    // keeps the file locked by the system too. Anything at the lock's name that is no small regular
    // file (a FIFO, a device, a link, an empty folder) cannot be a running program's lock and is
    // replaced before it is ever opened. A folder that refuses the lock file leaves the build
    // unlocked: it refuses the intermediate files too, and the build fails there with the reason.
    SuperBuildLock(const QString& output_folder, std::chrono::milliseconds wait);

    // Why the build may not go on, as the status box says it: another running program held the
    // lock when the wait ended, or something at the lock's name could not be removed.
    const std::optional<QString>& refusal() const { return refusal_; }

    static QString file_name(const QString& output_folder);

private:
    QLockFile lock_;
    std::optional<QString> refusal_;
};

// The status of a build refused because another program's super build holds the lock.
QString lock_held_status();

}  // namespace super
