#include "ico_file.h"

#include "little_endian.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

namespace assets {
namespace {

constexpr int header_size = 6;
constexpr int entry_size = 16;
constexpr int entry_offset_field = 12;

// The single-image ico file the plugin writes for one image.
QByteArray encode_single(const QImage& image, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(image)) {
        *error = QStringLiteral("ico encoding failed: ") + writer.errorString();
        return {};
    }
    const bool one_entry = bytes.size() > header_size + entry_size && qFromLittleEndian<quint16>(bytes.constData() + 4) == 1;
    if (!one_entry) {
        *error = QStringLiteral("ico encoding gave no single-image file");
        return {};
    }
    return bytes;
}

// The plugin leaves the padding at the end of each row of the transparency mask unset; clearing it
// makes the file the same on every run. Handles the 32-bit images this program writes.
void clear_mask_padding(QByteArray& bitmap) {
    constexpr int info_header_size = 40;
    if (bitmap.size() < info_header_size || qFromLittleEndian<quint16>(bitmap.constData() + 14) != 32) return;
    const int width = qFromLittleEndian<qint32>(bitmap.constData() + 4);
    const int height = qFromLittleEndian<qint32>(bitmap.constData() + 8) / 2;  // colour rows, then mask rows
    const int row_size = (width + 31) / 32 * 4;
    const int used = (width + 7) / 8;
    const int mask_start = info_header_size + width * height * 4;
    if (bitmap.size() < mask_start + row_size * height) return;
    for (int row = 0; row < height; ++row) {
        for (int column = used; column < row_size; ++column) bitmap[mask_start + row * row_size + column] = 0;
    }
}

}  // namespace

QByteArray ico_from_images(const QList<QImage>& images, QString* error) {
    QList<QByteArray> singles;
    for (const QImage& image : images) {
        singles.append(encode_single(image, error));
        if (singles.last().isEmpty()) return {};
    }
    QByteArray directory;
    append_u16(directory, 0);
    append_u16(directory, 1);
    append_u16(directory, quint16(singles.size()));
    QByteArray data;
    const quint32 data_start = quint32(header_size + entry_size * singles.size());
    for (const QByteArray& single : singles) {
        const quint32 image_offset = qFromLittleEndian<quint32>(single.constData() + header_size + entry_offset_field);
        directory.append(single.constData() + header_size, entry_offset_field);
        append_u32(directory, data_start + quint32(data.size()));
        QByteArray bitmap = single.mid(image_offset);
        clear_mask_padding(bitmap);
        data.append(bitmap);
    }
    return directory + data;
}

}  // namespace assets
