#include "icon_file.h"

#include "icon_bitmap.h"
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

// The images of one icon file, each decoded at most once, and no byte of the file screened twice:
// entries that point at the same bytes are one image and share its decoding, and an entry whose
// bytes overlap another's without being the same is left out unread. Entries may point anywhere
// in the file, so without this a file of overlapping entries would cost its own size many times.
class IconDecodings {
public:
    QImage decoded_once(const IconImage& image) {
        const char* from = image.bytes.data();
        const char* to = from + image.bytes.size();
        for (const Decoding& done : done_) {
            if (done.from == from && done.to == to) return done.picture;
            if (from < done.to && done.from < to) return {};
        }
        done_.push_back({from, to, decoded(image)});
        return done_.back().picture;
    }

private:
    struct Decoding {
        const char* from;
        const char* to;
        QImage picture;
    };
    std::vector<Decoding> done_;
};

// The deepest of one size's images that decodes; a null image when none of the first tries does.
QImage deepest_decoded(const std::vector<IconImage>& images, IconDecodings& decodings) {
    const auto tried = images.begin() + std::min<std::ptrdiff_t>(qsizetype(images.size()), max_icon_tries);
    for (auto image = images.begin(); image != tried; ++image)
        if (QImage picture = decodings.decoded_once(*image); !picture.isNull()) return picture;
    return {};
}

}  // namespace

QList<QImage> icon_images(const QByteArray& file) {
    const std::optional<std::vector<IconImage>> directory = icon_directory(file);
    if (!directory) return {};
    QList<QImage> images;
    IconDecodings decodings;
    for (const std::vector<IconImage>& size : candidates_by_size(*directory))
        if (QImage picture = deepest_decoded(size, decodings); !picture.isNull()) images.push_back(std::move(picture));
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
