#include "icon_directory.h"

#include "png_text_chunks.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr qsizetype directory_bytes = 6;
constexpr qsizetype entry_bytes = 16;
// The signature, IHDR's length and type, its width and height.
constexpr qsizetype png_header_bytes = 24;
constexpr qsizetype bitmap_info_bytes = 40;

template <typename Number>
Number little_endian_at(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<Number>(bytes.data() + at);
}

int clamped_side(qint64 side) { return static_cast<int>(std::min<qint64>(side, std::numeric_limits<int>::max())); }

// The size a PNG's IHDR gives; nullopt without one.
std::optional<QSize> png_size(QByteArrayView image) {
    if (image.size() < png_header_bytes || image.first(8) != png_signature || image.sliced(12, 4) != "IHDR")
        return std::nullopt;
    return QSize(clamped_side(qFromBigEndian<quint32>(image.data() + 16)),
                 clamped_side(qFromBigEndian<quint32>(image.data() + 20)));
}

// The size a bitmap's info header gives: its height counts the mask's rows too, so it is halved.
std::optional<QSize> bitmap_size(QByteArrayView image) {
    if (image.size() < bitmap_info_bytes || little_endian_at<quint32>(image, 0) < bitmap_info_bytes)
        return std::nullopt;
    return QSize(little_endian_at<qint32>(image, 4), little_endian_at<qint32>(image, 8) / 2);
}

template <typename Number>
void append_little_endian(QByteArray& bytes, Number value) {
    char little_endian[sizeof(Number)];
    qToLittleEndian(value, little_endian);
    bytes.append(little_endian, sizeof(Number));
}

quint8 side_byte(int side) { return quint8(side >= 256 ? 0 : side); }

std::optional<IconImage> entry_at(QByteArrayView file, qsizetype at) {
    const quint32 length = little_endian_at<quint32>(file, at + 8);
    const quint32 offset = little_endian_at<quint32>(file, at + 12);
    if (offset > quint64(file.size()) || length > quint64(file.size()) - offset) return std::nullopt;
    IconImage image;
    image.bits = little_endian_at<quint16>(file, at + 6);
    image.bytes = file.sliced(offset, length);
    image.png = image.bytes.startsWith(png_signature);
    const std::optional<QSize> size = image.png ? png_size(image.bytes) : bitmap_size(image.bytes);
    if (!size) return std::nullopt;
    image.size = *size;
    return image;
}

}  // namespace

std::optional<std::vector<IconImage>> icon_directory(QByteArrayView file) {
    if (file.size() < directory_bytes || little_endian_at<quint16>(file, 0) != 0 || little_endian_at<quint16>(file, 2) != 1)
        return std::nullopt;
    const qsizetype count = little_endian_at<quint16>(file, 4);
    if (count == 0 || file.size() < directory_bytes + count * entry_bytes) return std::nullopt;
    std::vector<IconImage> images;
    for (qsizetype index = 0; index < count; ++index)
        if (std::optional<IconImage> image = entry_at(file, directory_bytes + index * entry_bytes)) images.push_back(*image);
    return images;
}

QByteArray icon_file_of(const std::vector<IconImage>& images) {
    QByteArray ico;
    for (quint16 word : {0, 1}) append_little_endian<quint16>(ico, word);   // reserved, an icon
    append_little_endian<quint16>(ico, quint16(images.size()));
    qsizetype offset = directory_bytes + qsizetype(images.size()) * entry_bytes;
    for (const IconImage& image : images) {
        append_little_endian<quint8>(ico, side_byte(image.size.width()));
        append_little_endian<quint8>(ico, side_byte(image.size.height()));
        append_little_endian<quint16>(ico, 0);   // no palette count, reserved
        append_little_endian<quint16>(ico, 1);   // planes
        append_little_endian<quint16>(ico, quint16(image.bits));
        append_little_endian<quint32>(ico, quint32(image.bytes.size()));
        append_little_endian<quint32>(ico, quint32(offset));
        offset += image.bytes.size();
    }
    for (const IconImage& image : images) ico += image.bytes;
    return ico;
}

}  // namespace platform
