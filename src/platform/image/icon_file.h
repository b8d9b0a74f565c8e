#pragma once
// Window icons of the data folder, read within bounds as pictures are: the file whole up to a
// number of bytes, and only as an .ico file of PNG and bitmap images, each sized from its own header
// and screened before it is decoded (a PNG image as pictures are, png_screening.h; a bitmap checked
// to be whole and of a kind icons hold). A window shows its icon at 256 × 256 at most, so larger
// images are skipped, and so are images beyond the first max_icon_images sizes. Of several images
// of one size the deepest that decodes is kept: the directory's depths are tried from the deepest,
// max_icon_tries of them at most. No byte of the file is screened twice, however its entries point
// into it: an entry whose bytes overlap those of an entry read before, or are the same, is left out
// unread; so an image that several entries share is decoded once.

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
// Images of one size decoded at most before the size is given up.
constexpr int max_icon_tries = 4;
// Sixteen images of 256 × 256 stored without compression at 64 bits a pixel, and a megabyte more.
constexpr qint64 max_icon_file_bytes = max_icon_images * qint64{256 * 256 * 8} + 1024 * 1024;

// The decoded images of an icon file's content, one a size in the order the sizes first come in
// its directory. A file that is no .ico gives none.
QList<QImage> icon_images(const QByteArray& file);

// The icon of the file at `path`; an empty icon when the file is missing, no regular file, of more
// than max_icon_file_bytes or without one image the icon can keep.
QIcon read_icon(const QString& path);

}  // namespace platform
