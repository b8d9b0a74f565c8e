#pragma once
// The directory of an .ico file written with the offsets and lengths given, so that the images
// after it can be written straight onto the file, or lie over each other.

#include <QByteArray>
#include <QIODevice>
#include <QSize>

#include <functional>
#include <vector>

namespace bench {

struct IconEntry {
    QSize size;   // a side of 256 or more is written as 0
    int bits = 32;
    qint64 offset = 0;   // from the file's start
    qint64 length = 0;
};

constexpr qint64 icon_directory_bytes(qint64 entries) { return 6 + 16 * entries; }

QByteArray icon_directory_of(const std::vector<IconEntry>& entries);

// Writes onto `device` an icon file of one PNG image of `size`, `png_bytes` long, which
// `write_png` writes onto the device after the directory. Throws when it writes another length.
void write_png_icon(QIODevice& device, QSize size, qint64 png_bytes, const std::function<void(QIODevice&)>& write_png);

}  // namespace bench
