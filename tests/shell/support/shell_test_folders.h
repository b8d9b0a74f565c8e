#pragma once
// A temporary working folder holding a copy of the repository's data folder and window icon,
// and an output folder beside it that does not exist yet.

#include "shell_folders.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ShellTestFolders {
public:
    ShellTestFolders();

    const shell::ShellFolders& folders() const { return folders_; }
    QString settings_file() const { return folders_.settings_file(); }
    QString output_file(const QString& name) const;
    QString marker_file() const;

    // The settings file's bytes; empty when it is missing.
    QByteArray settings_bytes() const;
    void write_settings_bytes(const QByteArray& bytes) const;

private:
    QTemporaryDir root_;
    shell::ShellFolders folders_;
};

// Copies every file under `from` into `to`, keeping subfolders.
void copy_folder(const QString& from, const QString& to);
