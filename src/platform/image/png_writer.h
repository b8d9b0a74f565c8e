#pragma once
// Writing a picture as a PNG file quickly, for transient files that live for one step of the
// program: no row filters and the fastest deflate level.

#include <QImage>
#include <QString>

namespace platform {

// Writes the picture to `path` as an 8-bit RGB PNG (RGBA when the picture has an alpha channel),
// 96 dpi when the picture says so. The file is replaced as the workbook save replaces its target:
// written whole beside it and renamed over it, so a symbolic link at `path` is replaced, never
// written through, and a failed write leaves no partial file. Throws std::runtime_error
// "无法写入 " + path + "：" and the reason in the words of every other file failure.
void write_png_quickly(const QImage& picture, const QString& path);

}  // namespace platform
