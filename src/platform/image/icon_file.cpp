#include "icon_file.h"

#include "icon_directory.h"
#include "picture_file.h"

#include <QPixmap>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

bool within_icon_bound(QSize size) {
    return size.width() >= 1 && size.height() >= 1 && size.width() <= max_icon_image_size.width() &&
           size.height() <= max_icon_image_size.height();
}

// A bitmap image is decoded by Qt's icon decoder, alone in an icon file of its own.
QImage decoded(const IconImage& image) {
    if (image.png) return decode_picture(image.bytes.toByteArray(), max_icon_image_size, "png").image;
    return decode_picture(icon_file_of({image}), max_icon_image_size, "ico").image;
}

// The images of the directory an icon keeps, in the directory's order.
std::vector<IconImage> kept_icon_images(const std::vector<IconImage>& directory) {
    std::vector<IconImage> kept;
    for (const IconImage& image : directory) {
        if (!within_icon_bound(image.size)) continue;
        auto same_size = std::find_if(kept.begin(), kept.end(), [&](const IconImage& k) { return k.size == image.size; });
        if (same_size == kept.end()) {
            if (int(kept.size()) < max_icon_images) kept.push_back(image);
        } else if (image.bits > same_size->bits) {
            *same_size = image;
        }
    }
    return kept;
}

// A file that is no icon file by its directory, read as one picture; a cursor file is not read.
QList<QImage> lone_picture(const QByteArray& file) {
    QImage picture = decode_picture(file, max_icon_image_size).image;
    return picture.isNull() ? QList<QImage>{} : QList<QImage>{picture};
}

}  // namespace

QList<QImage> icon_images(const QByteArray& file) {
    const std::optional<std::vector<IconImage>> directory = icon_directory(file);
    if (!directory) return lone_picture(file);
    QList<QImage> images;
    for (const IconImage& image : kept_icon_images(*directory))
        if (QImage picture = decoded(image); !picture.isNull()) images.push_back(std::move(picture));
    return images;
}

QIcon read_icon(const QString& path) {
    const RegularFileContent file = read_regular_file(path, max_icon_file_bytes);
    if (file.status != RegularFileStatus::ok) return {};
    QIcon icon;
    for (const QImage& image : icon_images(file.content)) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace platform
