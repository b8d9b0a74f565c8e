#include "icon_bitmap.h"

#include "little_endian.h"

namespace platform {

namespace {

constexpr quint32 info_header_bytes = 40;
constexpr qint64 max_side = 256;

// Bytes of `rows` rows of `width` pixels of `bits`, each row padded to four bytes.
qint64 padded_rows_bytes(qint64 width, qint64 rows, qint64 bits) { return (width * bits + 31) / 32 * 4 * rows; }

bool is_icon_depth(quint16 bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// Palette entries of four bytes: as many as the header says it uses, or all that the depth indexes.
qint64 palette_bytes(quint16 bits, quint32 colours_used) {
    if (bits > 8) return 0;
    const quint32 indexed = 1u << bits;
    return 4 * qint64(colours_used != 0 && colours_used < indexed ? colours_used : indexed);
}

}  // namespace

std::optional<QSize> icon_bitmap_size(QByteArrayView image) {
    if (image.size() < qsizetype(info_header_bytes) || little_endian_at<quint32>(image, 0) < info_header_bytes)
        return std::nullopt;
    return QSize(little_endian_at<qint32>(image, 4), little_endian_at<qint32>(image, 8) / 2);
}

bool is_whole_icon_bitmap(QByteArrayView image) {
    if (image.size() < qsizetype(info_header_bytes) || little_endian_at<quint32>(image, 0) != info_header_bytes) return false;
    const qint64 width = little_endian_at<qint32>(image, 4), height = little_endian_at<qint32>(image, 8) / 2;
    const quint16 planes = little_endian_at<quint16>(image, 12), bits = little_endian_at<quint16>(image, 14);
    const quint32 compression = little_endian_at<quint32>(image, 16), colours_used = little_endian_at<quint32>(image, 32);
    if (width < 1 || width > max_side || height < 1 || height > max_side || planes != 1 || !is_icon_depth(bits) ||
        compression != 0)
        return false;
    const qint64 needed = info_header_bytes + palette_bytes(bits, colours_used) + padded_rows_bytes(width, height, bits) +
                          padded_rows_bytes(width, height, 1);
    return image.size() >= needed;
}

}  // namespace platform
