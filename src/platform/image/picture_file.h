#pragma once
// Pictures of the data folder, read only from regular files and only up to a size the
// panes and windows can show. The size is checked in the file's header before anything is decoded,
// so a small file that unpacks into a huge picture costs nothing. A caller that keeps many pictures
// gives a smaller bound, fit for where they are shown. A picture's file is read whole, up to a
// number of bytes that follows from the bound, and a PNG's text chunks are dropped unread.

#include "regular_file.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// Larger than every pane and window of the program; a picture of this size decodes into 64 MB.
constexpr QSize max_picture_size{4096, 4096};

struct PictureRead {
    // too_large: wider or taller than the bound, or a file of more than max_picture_file_mb(bound)
    RegularFileStatus status = RegularFileStatus::ok;
    QImage image;   // null unless status is ok
};

// The megabytes a picture file within `bound` may take: its pixels stored without compression at
// 16 bits a channel, and a megabyte of whatever else it carries.
int max_picture_file_mb(QSize bound);

// A file that is no picture, or one broken, or an icon file, reads as unreadable. `bound` is at most
// max_picture_size.
PictureRead read_picture(const QString& path, QSize bound = max_picture_size);

// A picture held in memory, decoded as read_picture decodes a file's content: its text chunks
// dropped, its size checked in the header and its decoding held to the bound. `format` names the
// decoder, or is null for the one the bytes call for; an icon or cursor file then reads as
// unreadable, for only the icon reader bounds what it holds.
PictureRead decode_picture(QByteArray bytes, QSize bound, const char* format = nullptr);

// The same picture as a pixmap, for a label or button; a null pixmap when it is refused.
QPixmap read_pixmap(const QString& path);

}  // namespace platform
