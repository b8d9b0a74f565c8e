#include "icon_directory.h"

#include "icon_bitmap.h"
#include "little_endian.h"
#include "png_header.h"

#include <QtEndian>

namespace platform {

namespace {

constexpr qsizetype directory_bytes = 6;
constexpr qsizetype entry_bytes = 16;

std::optional<QSize> png_size(QByteArrayView image) {
    const std::optional<PngHeader> header = png_header(image);
    return header ? std::optional<QSize>(header->size()) : std::nullopt;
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
    const std::optional<QSize> size = image.png ? png_size(image.bytes) : icon_bitmap_size(image.bytes);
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
