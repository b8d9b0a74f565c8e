#include "picture_file.h"

#include "png_text_chunks.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// Megabytes of the largest picture within `bound` at 64 bits a pixel, the deepest format a reader
// gives, rounded up.
int allocation_limit_mb(QSize bound) {
    return static_cast<int>((qint64{bound.width()} * bound.height() * 8 + megabyte - 1) / megabyte);
}

bool fits(QSize size, QSize bound) { return size.width() <= bound.width() && size.height() <= bound.height(); }

// The reader's current image, when its header gives a size within `bound`. A reader that cannot
// tell the size before decoding is held to about the same bound by its allocation limit.
PictureRead read_current(QImageReader& reader, QSize bound) {
    if (!fits(reader.size(), bound)) return {RegularFileStatus::too_large, {}};
    QImage image = reader.read();
    if (image.isNull()) return {RegularFileStatus::unreadable, {}};
    return {RegularFileStatus::ok, std::move(image)};
}

// Qt's icon decoder sizes an icon or cursor file by its directory and decodes the PNG images in
// it whole, notes and all: such files are read by the icon reader alone.
bool is_icon_format(const QByteArray& format) { return format == "ico" || format == "cur"; }

}  // namespace

int max_picture_file_mb(QSize bound) { return allocation_limit_mb(bound) + 1; }

PictureRead read_picture(const QString& path, QSize bound) {
    RegularFileContent file = read_regular_file(path, max_picture_file_mb(bound) * megabyte);
    if (file.status != RegularFileStatus::ok) return {file.status, {}};
    return decode_picture(std::move(file.content), bound);
}

PictureRead decode_picture(QByteArray bytes, QSize bound, const char* format) {
    remove_png_text_chunks(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    if (!format && is_icon_format(reader.format())) return {RegularFileStatus::unreadable, {}};
    reader.setAllocationLimit(allocation_limit_mb(bound));
    return read_current(reader, bound);
}

QPixmap read_pixmap(const QString& path) { return QPixmap::fromImage(read_picture(path).image); }

}  // namespace platform
