#pragma once
// Writing a picture as a PNG file quickly, for transient files that live for one step of the
// program: no row filters and the fastest deflate level.

#include <QImage>
#include <QString>

namespace platform {

// Writes the picture to `path` as an 8-bit RGB PNG (RGBA when the picture has an alpha channel),
// 96 dpi when the picture says so. Throws std::runtime_error naming the file when it cannot be
// written; a partly written file is removed.
void write_png_quickly(const QImage& picture, const QString& path);

}  // namespace platform
