#include "picture_file.h"

#include "colour_keyed_png.h"
#include "png_screening.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// Megabytes of the largest picture within `bound` at 64 bits a pixel, the deepest format the
// decoder gives, rounded up.
int largest_picture_mb(QSize bound) {
    return static_cast<int>((qint64{bound.width()} * bound.height() * 8 + megabyte - 1) / megabyte);
}

bool fits(QSize size, QSize bound) { return size.width() <= bound.width() && size.height() <= bound.height(); }

}  // namespace

int max_picture_file_mb(QSize bound) { return largest_picture_mb(bound) + 1; }

PictureRead read_picture(const QString& path, QSize bound) {
    const RegularFileContent file = read_regular_file(path, max_picture_file_mb(bound) * megabyte);
    if (file.status != RegularFileStatus::ok) return {file.status, {}};
    return decode_picture(file.content, bound);
}

PictureRead decode_picture(QByteArrayView file, QSize bound) {
    PngScreening screening = screened_png(file, bound);
    if (screening.status != RegularFileStatus::ok) return {screening.status, {}};
    // The decoder allocates the size the screened header gives.
    if (std::optional<QImage> keyed = decoded_colour_keyed_png(screening.png)) return picture_within(std::move(*keyed), bound);
    return picture_within(decoded_as(std::move(screening.png), "png"), bound);
}

QImage decoded_as(QByteArray bytes, const char* format) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

PictureRead picture_within(QImage decoded, QSize bound) {
    if (decoded.isNull()) return {RegularFileStatus::unreadable, {}};
    if (!fits(decoded.size(), bound)) return {RegularFileStatus::too_large, {}};
    return {RegularFileStatus::ok, std::move(decoded)};
}

QPixmap read_pixmap(const QString& path, QSize bound) { return QPixmap::fromImage(read_picture(path, bound).image); }

}  // namespace platform
