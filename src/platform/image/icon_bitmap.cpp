#include "icon_bitmap.h"

#include "little_endian.h"

namespace platform {

namespace {

constexpr quint32 info_header_bytes = 40;
constexpr qint64 max_side = 256;

// Bytes of one row of `width` pixels of `bits`, padded to four bytes.
qint64 row_bytes(qint64 width, qint64 bits) { return (width * bits + 31) / 32 * 4; }

bool is_icon_depth(quint16 bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// The colours a palette of the depth may hold: up to 8 bits a pixel all its pixels index, above
// none, for there the pixels are colours.
quint32 indexed_colours(quint16 bits) { return bits <= 8 ? 1u << bits : 0; }

// What the info header says, and where the pixels and the mask begin.
struct BitmapLayout {
    qint64 width = 0, height = 0;
    quint16 bits = 0;
    qint64 palette_entries = 0;   // as many as the header claims, or all the depth indexes for 0
    qint64 pixels_at = 0, mask_at = 0, end = 0;

    const uchar* row(QByteArrayView image, qint64 at, qint64 bits_a_pixel, qint64 y) const {
        return reinterpret_cast<const uchar*>(image.data()) + at + row_bytes(width, bits_a_pixel) * (height - 1 - y);
    }
};

// The layout of a bitmap of a kind icons hold, or nullopt; the bytes it needs are not checked.
std::optional<BitmapLayout> layout_of(QByteArrayView image) {
    if (image.size() < qsizetype(info_header_bytes) || little_endian_at<quint32>(image, 0) != info_header_bytes)
        return std::nullopt;
    BitmapLayout layout;
    layout.width = little_endian_at<qint32>(image, 4);
    layout.height = little_endian_at<qint32>(image, 8) / 2;
    layout.bits = little_endian_at<quint16>(image, 14);
    const quint16 planes = little_endian_at<quint16>(image, 12);
    const quint32 compression = little_endian_at<quint32>(image, 16), colours_used = little_endian_at<quint32>(image, 32);
    if (layout.width < 1 || layout.width > max_side || layout.height < 1 || layout.height > max_side || planes != 1 ||
        !is_icon_depth(layout.bits) || compression != 0 || colours_used > indexed_colours(layout.bits))
        return std::nullopt;
    layout.palette_entries = colours_used != 0 ? colours_used : indexed_colours(layout.bits);
    layout.pixels_at = info_header_bytes + 4 * layout.palette_entries;
    layout.mask_at = layout.pixels_at + row_bytes(layout.width, layout.bits) * layout.height;
    layout.end = layout.mask_at + row_bytes(layout.width, 1) * layout.height;
    return layout;
}

// `count` bits of a row from bit `bit` on, the most significant bit of each byte first.
int bits_at(const uchar* row, qint64 bit, int count) { return row[bit / 8] >> (8 - count - bit % 8) & ((1 << count) - 1); }

// Whether every pixel indexes an entry of a palette shorter than the depth indexes: an index beyond
// it names no colour, which Qt's decoder would draw see-through.
bool indexes_only_its_palette(QByteArrayView image, const BitmapLayout& layout) {
    if (layout.bits > 8 || layout.palette_entries == indexed_colours(layout.bits)) return true;
    for (qint64 y = 0; y < layout.height; ++y) {
        const uchar* row = layout.row(image, layout.pixels_at, layout.bits, y);
        for (qint64 x = 0; x < layout.width; ++x)
            if (bits_at(row, x * layout.bits, layout.bits) >= layout.palette_entries) return false;
    }
    return true;
}

}  // namespace

std::optional<QSize> icon_bitmap_size(QByteArrayView image) {
    if (image.size() < qsizetype(info_header_bytes) || little_endian_at<quint32>(image, 0) < info_header_bytes)
        return std::nullopt;
    return QSize(little_endian_at<qint32>(image, 4), little_endian_at<qint32>(image, 8) / 2);
}

bool is_whole_icon_bitmap(QByteArrayView image) {
    const std::optional<BitmapLayout> layout = layout_of(image);
    return layout && image.size() >= layout->end && indexes_only_its_palette(image, *layout);
}

QImage with_icon_bitmap_mask(QImage decoded, QByteArrayView image) {
    const std::optional<BitmapLayout> layout = layout_of(image);
    if (decoded.isNull() || !layout || layout->bits != 24 || decoded.size() != QSize(int(layout->width), int(layout->height)))
        return decoded;
    decoded.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (qint64 y = 0; y < layout->height; ++y) {
        const uchar* mask = layout->row(image, layout->mask_at, 1, y);
        auto* pixels = reinterpret_cast<QRgb*>(decoded.scanLine(int(y)));
        for (qint64 x = 0; x < layout->width; ++x)
            if (bits_at(mask, x, 1)) pixels[x] = 0;
    }
    return decoded;
}

}  // namespace platform
