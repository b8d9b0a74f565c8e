#pragma once
// A benchmark deployment's window icon: an .ico file of PNG images, all of one size and flat
// colour, each with compressed notes if asked for, to measure what reading a large or note-laden
// icon file costs at start-up.

#include <QSize>
#include <QString>

#include <optional>

namespace bench {

struct WindowIcon {
    int images = 1;
    QSize size{16, 16};
    int notes = 0;   // compressed text chunks an image carries, each unpacking into 7.9 MB
};

// Reads "IMAGES,WIDTHxHEIGHT[,notes=N]", e.g. "1,16x16,notes=100" or "40,4096x4096"; nullopt for
// any other text.
std::optional<WindowIcon> parse_window_icon(const QString& text);

// Writes the icon file at `path`.
void write_window_icon(const QString& path, const WindowIcon& icon);

}  // namespace bench
