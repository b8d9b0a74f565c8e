#pragma once
// Hostile files of the other formats the picture and icon readers take: a JPEG, a GIF and an
// icon file, each a valid file of its format that costs the decoder far more than its size says.

#include <QSize>
#include <QString>

namespace bench {

// A progressive JPEG of `size` in one grey, as Qt writes one, whose last scan (its SOS segment
// up to the end of the picture) is repeated until the file holds at most `file_bytes`: the
// decoder passes over every block of the picture once a scan. Returns the number of scans added.
qint64 write_repeated_scan_jpeg(const QString& path, QSize size, qint64 file_bytes);

// A 35-byte GIF whose logical screen is `screen` with one 1 × 1 frame: a decoder that makes a
// canvas of the screen's size holds 16384 × 2048 × 4 bytes for it.
void write_wide_screen_gif(const QString& path, QSize screen);

// An .ico file of a good 48 × 48 bitmap image of 32 bits a pixel after, first, a broken entry of
// the same size whose directory entry claims 64 bits a pixel and whose bitmap does not decode.
void write_broken_deeper_icon_entry(const QString& path);

// An .ico file of one whole 32 × 32 bitmap image of 4 bits a pixel, in one colour, whose info
// header claims 2^31 colours used though its palette holds the 16 that 4 bits index.
void write_bitmap_colour_claim(const QString& path);

}  // namespace bench
