#include "picture_file.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace platform {

namespace {

// Bytes of the largest allowed picture at 64 bits a pixel, the deepest format a reader gives.
constexpr int allocation_limit_mb = max_picture_size.width() * max_picture_size.height() * 8 / (1024 * 1024);

bool fits(const QSize& size) {
    return size.width() <= max_picture_size.width() && size.height() <= max_picture_size.height();
}

// The reader's current image, when its header gives a size within bounds. A reader that cannot
// tell the size before decoding is held to the same bound by its allocation limit.
PictureRead read_current(QImageReader& reader) {
    if (!fits(reader.size())) return {RegularFileStatus::too_large, {}};
    QImage image = reader.read();
    if (image.isNull()) return {RegularFileStatus::unreadable, {}};
    return {RegularFileStatus::ok, std::move(image)};
}

}  // namespace

PictureRead read_picture(const QString& path) {
    QFile file;
    if (const RegularFileStatus opened = open_regular_file(path, file); opened != RegularFileStatus::ok) return {opened, {}};
    QImageReader reader(&file);
    reader.setAllocationLimit(allocation_limit_mb);
    return read_current(reader);
}

QPixmap read_pixmap(const QString& path) { return QPixmap::fromImage(read_picture(path).image); }

QIcon read_icon(const QString& path) {
    QFile file;
    if (open_regular_file(path, file) != RegularFileStatus::ok) return {};
    QImageReader reader(&file);
    reader.setAllocationLimit(allocation_limit_mb);
    QIcon icon;
    const int images = std::max(reader.imageCount(), 1);
    for (int index = 0; index < images; ++index) {
        if (index > 0 && !reader.jumpToImage(index)) break;
        const PictureRead image = read_current(reader);
        if (image.status == RegularFileStatus::too_large) return {};
        if (image.status == RegularFileStatus::ok) icon.addPixmap(QPixmap::fromImage(image.image));
    }
    return icon;
}

}  // namespace platform
