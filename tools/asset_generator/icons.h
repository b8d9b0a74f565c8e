// The window icons: the main window's and those of the secondary windows.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace assets {

struct IconFile {
    QString relative_path;
    QByteArray bytes;
};

// Every icon file, each with 16, 32 and 48 pixel images; sets error and returns nothing on failure.
std::vector<IconFile> window_icons(QString* error);

}  // namespace assets
