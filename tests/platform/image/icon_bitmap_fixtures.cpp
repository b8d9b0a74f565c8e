#include "icon_bitmap_fixtures.h"

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace png_fixtures {

namespace {

constexpr int info_header_bytes = 40;

qsizetype row_stride(int width, int bits) { return (qsizetype{width} * bits + 31) / 32 * 4; }

QByteArray little_endian(quint32 value, int bytes) {
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(value, out.data());
    return out.left(bytes);
}

QByteArray pattern(qsizetype bytes, int seed) {
    QByteArray out(bytes, '\0');
    for (qsizetype i = 0; i < bytes; ++i) out[i] = char((i + seed) * 7 % 251);
    return out;
}

QRgb palette_colour(int index) { return qRgb(index * 29 % 256, 255 - index % 256, index * 7 % 256); }

// `count` bits of a row from bit `bit` on, the most significant bit of each byte first.
int bits_at(const uchar* row, qint64 bit, int count) { return row[bit / 8] >> (8 - count - bit % 8) & ((1 << count) - 1); }

void set_bits(QByteArray& row, qint64 bit, int count, int value) {
    row[bit / 8] = char(row[bit / 8] | value << (8 - count - bit % 8));
}

// Rows of palette indices, bottom up, cycling through `colours` entries.
QByteArray index_rows(QSize size, const BitmapShape& shape, int colours) {
    QByteArray rows;
    for (int file_row = 0; file_row < size.height(); ++file_row) {
        QByteArray row(row_stride(size.width(), shape.bits), '\0');
        for (int x = 0; x < size.width(); ++x) {
            const bool stray = shape.stray_index && x == 2 && file_row == 1;
            set_bits(row, qint64{x} * shape.bits, shape.bits, stray ? colours : (x * 5 + file_row * 3) % colours);
        }
        rows += row;
    }
    return rows;
}

// A bitmap's parts, as its header places them.
struct BitmapLayout {
    int width = 0, height = 0, bits = 0;
    qint64 palette_entries = 0;
    const uchar* palette = nullptr;
    const uchar* pixels = nullptr;
    const uchar* mask = nullptr;

    const uchar* pixel_row(int y) const { return pixels + row_stride(width, bits) * (height - 1 - y); }
    const uchar* mask_row(int y) const { return mask + row_stride(width, 1) * (height - 1 - y); }
};

std::optional<BitmapLayout> layout_of(const QByteArray& bitmap) {
    if (bitmap.size() < info_header_bytes) return std::nullopt;
    BitmapLayout layout;
    layout.width = qFromLittleEndian<qint32>(bitmap.constData() + 4);
    layout.height = qFromLittleEndian<qint32>(bitmap.constData() + 8) / 2;
    layout.bits = qFromLittleEndian<quint16>(bitmap.constData() + 14);
    const qint64 claimed = qFromLittleEndian<quint32>(bitmap.constData() + 32), indexed = layout.bits <= 8 ? 1 << layout.bits : 0;
    if (claimed > indexed) return std::nullopt;
    layout.palette_entries = claimed != 0 ? claimed : indexed;
    const qint64 bytes = info_header_bytes + 4 * layout.palette_entries + row_stride(layout.width, layout.bits) * layout.height +
                         row_stride(layout.width, 1) * layout.height;
    if (bytes > bitmap.size()) return std::nullopt;
    layout.palette = reinterpret_cast<const uchar*>(bitmap.constData()) + info_header_bytes;
    layout.pixels = layout.palette + 4 * layout.palette_entries;
    layout.mask = layout.pixels + row_stride(layout.width, layout.bits) * layout.height;
    return layout;
}

// The colour of pixel (x, y) before the mask; nullopt for an index beyond the palette.
std::optional<QRgb> colour_at(const BitmapLayout& layout, int x, int y) {
    const uchar* row = layout.pixel_row(y);
    if (layout.bits > 8) {
        const uchar* pixel = row + x * layout.bits / 8;
        return qRgba(pixel[2], pixel[1], pixel[0], layout.bits == 32 ? pixel[3] : 255);
    }
    const int index = bits_at(row, qint64{x} * layout.bits, layout.bits);
    if (index >= layout.palette_entries) return std::nullopt;
    const uchar* entry = layout.palette + 4 * index;
    return qRgb(entry[2], entry[1], entry[0]);
}

}  // namespace

QByteArray icon_bitmap(QSize size, const BitmapShape& shape) {
    QByteArray bitmap = little_endian(info_header_bytes, 4) + little_endian(quint32(size.width()), 4) +
                        little_endian(quint32(size.height() * 2), 4) + little_endian(1, 2) + little_endian(quint32(shape.bits), 2) +
                        QByteArray(4 * 4, '\0') + little_endian(shape.colours_used, 4) + QByteArray(4, '\0');
    for (int index = 0; index < shape.palette_entries; ++index)
        bitmap += little_endian(palette_colour(index) & 0xffffff, 4);   // blue, green, red and a byte left 0
    if (shape.bits <= 8) {
        bitmap += index_rows(size, shape, std::clamp(shape.palette_entries, 1, 1 << shape.bits));
    } else {
        bitmap += pattern(row_stride(size.width(), shape.bits) * size.height(), 0);
    }
    return bitmap + pattern(row_stride(size.width(), 1) * size.height(), 3);
}

QImage icon_bitmap_pixels(const QByteArray& bitmap) {
    const std::optional<BitmapLayout> layout = layout_of(bitmap);
    if (!layout) return {};
    QImage image(layout->width, layout->height, QImage::Format_ARGB32);
    for (int y = 0; y < layout->height; ++y) {
        for (int x = 0; x < layout->width; ++x) {
            const std::optional<QRgb> colour = colour_at(*layout, x, y);
            if (!colour) return {};
            const bool see_through = layout->bits < 32 && bits_at(layout->mask_row(y), x, 1);
            image.setPixel(x, y, see_through ? *colour & 0x00ffffff : *colour);
        }
    }
    return image;
}

}  // namespace png_fixtures
