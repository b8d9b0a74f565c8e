#pragma once
// A benchmark's own copy of the shipped deployment: a working folder with a copy of the data
// folder and the window icon, and an output folder, all in a temporary folder removed with it.

#include "shell_folders.h"

#include <QTemporaryDir>

namespace bench {

class BenchFolders {
public:
    BenchFolders();
    const shell::ShellFolders& folders() const { return folders_; }

private:
    QTemporaryDir root_;
    shell::ShellFolders folders_;
};

}  // namespace bench
