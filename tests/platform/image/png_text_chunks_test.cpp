// Dropping a PNG's text chunks: the pixels and every other chunk stay as they were, in order.

#include "png_text_chunks.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

// The chunk types of a PNG file in order; "(rest)" for bytes that hold no whole chunk.
QStringList chunk_types(const QByteArray& png) {
    QStringList types;
    qsizetype at = 8;
    while (png.size() - at >= 12) {
        const qsizetype chunk = qFromBigEndian<quint32>(png.constData() + at) + 12;
        if (chunk > png.size() - at) break;
        types << QString::fromLatin1(png.mid(at + 4, 4));
        at += chunk;
    }
    if (at < png.size()) types << QStringLiteral("(rest)");
    return types;
}

// A picture with a note of each kind of text chunk the writer knows: short, long and not Latin-1.
QByteArray png_with_notes() {
    QImage picture(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) picture.setPixel(x, y, qRgba(x * 8, y * 12, 200, 100 + x));
    picture.setText(QStringLiteral("Title"), QStringLiteral("short"));
    picture.setText(QStringLiteral("Comment"), QString(2000, QLatin1Char('a')));
    picture.setText(QStringLiteral("Author"), QStringLiteral("出题器"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

QStringList without_text(QStringList types) {
    types.removeIf([](const QString& type) { return type == "tEXt" || type == "zTXt" || type == "iTXt"; });
    return types;
}

QImage decoded(const QByteArray& png) { return QImage::fromData(png, "PNG"); }

TEST(PngTextChunks, AreDroppedAndEverythingElseStaysInOrder) {
    const QByteArray with_notes = png_with_notes();
    const QStringList types = chunk_types(with_notes);
    ASSERT_TRUE(types.contains("tEXt") && types.contains("zTXt") && types.contains("iTXt")) << types.join(' ').toStdString();

    QByteArray stripped = with_notes;
    platform::remove_png_text_chunks(stripped);

    EXPECT_EQ(chunk_types(stripped), without_text(types));
    EXPECT_TRUE(decoded(stripped).textKeys().isEmpty());
    EXPECT_EQ(decoded(stripped), decoded(with_notes));
    EXPECT_FALSE(decoded(with_notes).textKeys().isEmpty()) << "the notes were there to drop";
}

TEST(PngTextChunks, LeaveOtherFilesAsTheyAre) {
    const QByteArray cases[] = {QByteArray("no picture at all"), QByteArray(), png_with_notes().left(8), QByteArray("\x89PNG\r\n\x1a")};
    for (const QByteArray& original : cases) {
        SCOPED_TRACE(original.toHex().toStdString());
        QByteArray file = original;
        platform::remove_png_text_chunks(file);
        EXPECT_EQ(file, original);
    }
}

TEST(PngTextChunks, LeaveTheBytesFromAChunkCutShortOn) {
    const QByteArray png = png_with_notes();
    const qsizetype iend = png.lastIndexOf("IEND") - 4;
    QByteArray cut = png.left(iend + 6);   // IEND's length and half its type
    platform::remove_png_text_chunks(cut);
    QStringList expected = without_text(chunk_types(png));
    expected.back() = QStringLiteral("(rest)");   // in place of IEND
    EXPECT_EQ(chunk_types(cut), expected);
    EXPECT_TRUE(cut.endsWith(png.mid(iend, 6)));
}

}  // namespace
