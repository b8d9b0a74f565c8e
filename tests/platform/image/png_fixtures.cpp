#include "png_fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

namespace png_fixtures {

QImage small_picture() {
    QImage picture(10, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) picture.setPixel(x, y, qRgba(x * 20, y * 20, 90, 255 - x));
    return picture;
}

QByteArray png_of(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QByteArray png_chunk(const QByteArray& type, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    const QByteArray checked = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(checked.constData()),
                                                     static_cast<uInt>(checked.size()))),
                          crc.data());
    return chunk + checked + crc;
}

QByteArray compressed_note_chunk() {
    static const QByteArray note = qCompress(QByteArray(7'900'000, 'a'), 9).mid(4);   // a zlib stream
    return png_chunk("zTXt", "Comment" + QByteArray(1, '\0') + QByteArray(1, '\0') + note);
}

qsizetype iend_at(const QByteArray& png) { return png.lastIndexOf("IEND") - 4; }

QString PictureFolder::save_mono(int width, int height) const {
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(1);
    const QString file = path(QStringLiteral("%1x%2.png").arg(width).arg(height));
    EXPECT_TRUE(picture.save(file));
    return file;
}

QString PictureFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

QStringList chunk_types(const QByteArray& png) {
    QStringList types;
    qsizetype at = 8;
    while (png.size() - at >= 12) {
        const qsizetype chunk = qsizetype{qFromBigEndian<quint32>(png.constData() + at)} + 12;
        if (chunk > png.size() - at) break;
        types << QString::fromLatin1(png.mid(at + 4, 4));
        at += chunk;
    }
    if (at < png.size()) types << QStringLiteral("(rest)");
    return types;
}

}  // namespace png_fixtures
