#pragma once
// Window icons of the data folder, read within bounds as pictures are: the file whole up to a
// number of bytes, each image sized from its own header before it is decoded, a PNG image's text
// chunks dropped unread. A window shows its icon at 256 × 256 at most, so larger images are
// skipped, and so are images beyond the first max_icon_images sizes; of several images of one
// size the deepest is kept, as Qt's own icon loading keeps it.

#include "regular_file.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace platform {

constexpr QSize max_icon_image_size{256, 256};
constexpr int max_icon_images = 16;
// Sixteen images of 256 × 256 stored without compression at 64 bits a pixel, and a megabyte more.
constexpr qint64 max_icon_file_bytes = max_icon_images * qint64{256 * 256 * 8} + 1024 * 1024;

// The decoded images of an icon file's content. A file that is no .ico is read as a picture of
// at most max_icon_image_size; a broken image is left out.
QList<QImage> icon_images(const QByteArray& file);

// The icon of the file at `path`; an empty icon when the file is missing, no regular file, of more
// than max_icon_file_bytes or without one image the icon can keep.
QIcon read_icon(const QString& path);

}  // namespace platform
