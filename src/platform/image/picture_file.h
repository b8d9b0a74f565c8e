#pragma once
// Pictures of the data folder, read only from regular files, only as PNG and only up to the size of
// the place they are drawn in. Each file is read whole, up to a number of bytes that follows from
// its bound, and screened before it is decoded (png_screening.h): its size is checked in its
// header, only the chunks that draw are kept, and its pixel data must inflate to no more than its
// rows take. The decoder is named, never chosen from the content, and what it gives is held to the
// bound again.

#include "regular_file.h"

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// The largest bound of any place: a picture of this size decodes into 128 MB at 64 bits a pixel.
constexpr QSize max_picture_size{4096, 4096};

struct PictureRead {
    // too_large: wider or taller than the bound, or a file of more than max_picture_file_mb(bound).
    // unreadable: no PNG, or broken, or refused by its screening.
    RegularFileStatus status = RegularFileStatus::ok;
    QImage image;   // null unless status is ok
};

// The megabytes a picture file within `bound` may take: its pixels stored without compression at
// 16 bits a channel, and a megabyte of whatever else it carries.
int max_picture_file_mb(QSize bound);

// The picture at `path`, within `bound`, which is at most max_picture_size.
PictureRead read_picture(const QString& path, QSize bound);

// A PNG file held in memory, screened and decoded as read_picture decodes a file's content.
PictureRead decode_picture(QByteArrayView file, QSize bound);

// The bytes decoded by the decoder of `format` ("png", "ico") alone: no other decoder is asked,
// whatever the bytes say. Qt's allocation limit is left alone, for it is one limit for every
// reader of the process; callers bound what they hand over.
QImage decoded_as(QByteArray bytes, const char* format);

// A decoded picture kept only within its bound, whatever its file's header said: a null one reads
// as unreadable, a larger one as too large.
PictureRead picture_within(QImage decoded, QSize bound);

// The same picture as a pixmap, for a label or button; a null pixmap when it is refused.
QPixmap read_pixmap(const QString& path, QSize bound);

}  // namespace platform
