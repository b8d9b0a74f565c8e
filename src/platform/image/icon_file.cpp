#include "icon_file.h"

#include "icon_bitmap.h"
#include "icon_directory.h"
#include "picture_file.h"

#include <QPixmap>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

bool within_icon_bound(QSize size) {
    return size.width() >= 1 && size.height() >= 1 && size.width() <= max_icon_image_size.width() &&
           size.height() <= max_icon_image_size.height();
}

// A whole bitmap is decoded by Qt's icon decoder alone, in an icon file of its own.
QImage decoded_bitmap(const IconImage& image) {
    if (!is_whole_icon_bitmap(image.bytes)) return {};
    return with_icon_bitmap_mask(picture_within(decoded_as(icon_file_of({image}), "ico"), max_icon_image_size).image, image.bytes);
}

QImage decoded(const IconImage& image) {
    return image.png ? decode_picture(image.bytes, max_icon_image_size).image : decoded_bitmap(image);
}

// The images of each size the icon may keep, sizes in the order they first come, each size's
// images from the deepest by the directory, the first of equal depths first.
std::vector<std::vector<IconImage>> candidates_by_size(const std::vector<IconImage>& directory) {
    std::vector<std::vector<IconImage>> sizes;
    for (const IconImage& image : directory) {
        if (!within_icon_bound(image.size)) continue;
        auto same = std::find_if(sizes.begin(), sizes.end(), [&](const auto& size) { return size.front().size == image.size; });
        if (same != sizes.end()) {
            same->push_back(image);
        } else if (int(sizes.size()) < max_icon_images) {
            sizes.push_back({image});
        }
    }
    for (auto& images : sizes)
        std::stable_sort(images.begin(), images.end(), [](const IconImage& a, const IconImage& b) { return a.bits > b.bits; });
    return sizes;
}

// The bytes of an icon file that have been read, so that none is screened twice however the
// entries point into the file: an entry whose bytes overlap those of an entry read before, the
// same bytes included, is left out unread. Without this a file of entries that overlap would cost
// its own size many times over; an entry that points again at bytes already read is an image
// already decoded, and of the same size, so leaving it out changes nothing drawn.
class BytesRead {
public:
    bool claim(QByteArrayView bytes) {
        const char* from = bytes.data();
        const char* to = from + bytes.size();
        for (const auto& [read_from, read_to] : read_)
            if (from < read_to && read_from < to) return false;
        read_.emplace_back(from, to);
        return true;
    }

private:
    std::vector<std::pair<const char*, const char*>> read_;
};

// The deepest of one size's images that decodes; a null image when none of the first tries does.
QImage deepest_decoded(const std::vector<IconImage>& images, BytesRead& bytes_read) {
    const auto tried = images.begin() + std::min<std::ptrdiff_t>(qsizetype(images.size()), max_icon_tries);
    for (auto image = images.begin(); image != tried; ++image)
        if (bytes_read.claim(image->bytes))
            if (QImage picture = decoded(*image); !picture.isNull()) return picture;
    return {};
}

}  // namespace

QList<QImage> icon_images(const QByteArray& file) {
    const std::optional<std::vector<IconImage>> directory = icon_directory(file);
    if (!directory) return {};
    QList<QImage> images;
    BytesRead bytes_read;
    for (const std::vector<IconImage>& size : candidates_by_size(*directory))
        if (QImage picture = deepest_decoded(size, bytes_read); !picture.isNull()) images.push_back(std::move(picture));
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
