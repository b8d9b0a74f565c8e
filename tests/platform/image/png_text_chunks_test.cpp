// Dropping a PNG's text chunks: the pixels and every other chunk stay as they were, in order.

#include "png_text_chunks.h"

#include "cpu_bounded_run.h"
#include "picture_file.h"
#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <vector>

namespace {

using namespace png_fixtures;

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
    const qsizetype iend = iend_at(png);
    QByteArray cut = png.left(iend + 6);   // IEND's length and half its type
    platform::remove_png_text_chunks(cut);
    QStringList expected = without_text(chunk_types(png));
    expected.back() = QStringLiteral("(rest)");   // in place of IEND
    EXPECT_EQ(chunk_types(cut), expected);
    EXPECT_TRUE(cut.endsWith(png.mid(iend, 6)));
}

// Notes stand before the pixels or after them, where a writer put them last.
TEST(PngTextChunks, AreDroppedBeforeAndAfterThePixels) {
    const QByteArray picture = png_of(small_picture());
    const QByteArray note = compressed_note_chunk();
    const QByteArray short_note = png_chunk("tEXt", "Title" + QByteArray(1, '\0') + "x");
    const std::pair<const char*, qsizetype> places[] = {{"after the header", after_header}, {"after the pixels", iend_at(picture)}};
    for (const auto& [place, at] : places) {
        SCOPED_TRACE(place);
        QByteArray png = picture;
        png.insert(at, note + short_note + note);
        ASSERT_EQ(decoded(png).textKeys(), (QStringList{"Comment", "Title"})) << "the notes are well formed";
        platform::remove_png_text_chunks(png);
        EXPECT_EQ(png, picture);
    }
}

// A chunk length is a 32-bit number without sign: one of 2^31 or more runs past any file's end.
// Read with a sign, 0xFFFFFFF4 would measure the chunk at 0 bytes and never move on, 0x80000000 at
// less than nothing; each removal runs in a process of its own bound to seconds of processor time.
// An ancillary chunk that runs past the end goes, with the rest of the file, which is all its own;
// from a critical one on the bytes stay for the decoder, which refuses them either way.
TEST(PngTextChunks, StopAtALengthBeyondTheFileWithoutHangingOrCrashing) {
    const QByteArray notes = png_chunk("tEXt", "Title" + QByteArray(1, '\0') + "short") +
                             png_chunk("tEXt", "Author" + QByteArray(1, '\0') + "someone");
    const QByteArray picture = png_of(small_picture());
    const struct {
        const char* type;
        quint32 length;
        bool dropped;
    } cases[] = {
        {"tEXt", 0xFFFFFFF4u, true}, {"tEXt", 0x80000000u, true}, {"zTXt", 0xFFFFFFFFu, true},
        {"iTXt", 0x7FFFFFFFu, true}, {"eXIf", 0x7DFFFFFFu, true}, {"tEXt", 0xFFFFFFF3u, true},
        {"IDAT", 0xFFFFFFF4u, false}, {"IDAT", 0x80000000u, false}, {"IEND", 0x7FFFFFFFu, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " of " << std::hex << c.length);
        QByteArray bad = png_chunk(c.type, QByteArray(200, 'n'));
        qToBigEndian<quint32>(c.length, bad.data());
        QByteArray png = picture;
        png.insert(after_header, notes + bad);
        QByteArray stripped = png;
        ASSERT_TRUE(finishes_within_processor_seconds(5, [&] { platform::remove_png_text_chunks(stripped); }));
        platform::remove_png_text_chunks(stripped);
        const QByteArray kept = c.dropped ? QByteArray() : png.mid(after_header + notes.size());
        EXPECT_EQ(stripped, png.left(after_header) + kept);
        EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).status, platform::RegularFileStatus::unreadable);
    }
}

}  // namespace
