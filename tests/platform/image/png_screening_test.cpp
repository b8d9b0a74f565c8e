// Screening PNG files before they are decoded: only the chunks that draw stay, in order; a
// critical chunk no decoder knows refuses the file; chunk lengths beyond the file's end neither
// hang nor crash the walk.

#include "png_screening.h"

#include "cpu_bounded_run.h"
#include "picture_file.h"
#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace {

using namespace png_fixtures;
using platform::RegularFileStatus;

// A picture with a note of each kind of text chunk the writer knows: short, long and not Latin-1.
QByteArray png_with_notes() {
    QImage picture(30, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) picture.setPixel(x, y, qRgba(x * 8, y * 12, 200, 100 + x));
    picture.setText(QStringLiteral("Title"), QStringLiteral("short"));
    picture.setText(QStringLiteral("Comment"), QString(2000, QLatin1Char('a')));
    picture.setText(QStringLiteral("Author"), QStringLiteral("出题器"));
    return png_of(picture);
}

QImage decoded(const QByteArray& png) { return QImage::fromData(png, "PNG"); }

QByteArray drawing_chunks_of(const QByteArray& png) { return platform::chunks_that_draw(png).value_or("(refused)"); }

TEST(PngScreening, DropsTextNotesAndKeepsThePixels) {
    const QByteArray with_notes = png_with_notes();
    const QStringList types = chunk_types(with_notes);
    ASSERT_TRUE(types.contains("tEXt") && types.contains("zTXt") && types.contains("iTXt")) << types.join(' ').toStdString();

    const QByteArray screened = drawing_chunks_of(with_notes);
    QStringList without_text = types;
    without_text.removeIf([](const QString& type) { return type == "tEXt" || type == "zTXt" || type == "iTXt"; });
    EXPECT_EQ(chunk_types(screened), without_text);
    EXPECT_TRUE(decoded(screened).textKeys().isEmpty());
    EXPECT_EQ(decoded(screened), decoded(with_notes));
    EXPECT_FALSE(decoded(with_notes).textKeys().isEmpty()) << "the notes were there to drop";
}

// Every ancillary chunk but those that change what is drawn goes, wherever it stands; a kept kind
// longer than its kind takes goes too, and so does everything after IEND.
TEST(PngScreening, KeepsOnlyTheChunksThatDraw) {
    const QByteArray picture = png_of(small_picture());
    const QByteArray kept = png_chunk("sRGB", QByteArray(1, '\0')) + png_chunk("gAMA", QByteArray::fromHex("0000b18f")) +
                            png_chunk("cHRM", QByteArray(32, '\1')) + png_chunk("pHYs", QByteArray::fromHex("000010000000100001"));
    const QByteArray dropped_before =
        png_chunk("sPLT", "colours" + QByteArray(1, '\0') + QByteArray(1, '\x08') + QByteArray(600, '\x20')) +
        png_chunk("eXIf", QByteArray(300, 'x')) + png_chunk("iCCP", "icc" + QByteArray(2, '\0') + qCompress("x").mid(4)) +
        png_chunk("tIME", QByteArray(7, '\1')) + png_chunk("bKGD", QByteArray(6, '\0')) +
        png_chunk("oFFs", QByteArray(9, '\0')) + png_chunk("acTL", QByteArray(8, '\0')) +
        png_chunk("fcTL", QByteArray(26, '\0')) + png_chunk("prVt", QByteArray(40, 'p')) +
        png_chunk("pHYs", QByteArray(10, '\0')) + png_chunk("gAMA", QByteArray(5, '\0'));
    const QByteArray dropped_after = png_chunk("fdAT", QByteArray(40, '\0')) + png_chunk("zTXt", "c" + QByteArray(2, '\0'));
    QByteArray png = picture;
    png.insert(iend_at(png), dropped_after);
    png.insert(after_header, kept + dropped_before);
    png += png_chunk("tEXt", "after" + QByteArray(1, '\0') + "end") + "trailing bytes";

    QByteArray expected = picture;
    expected.insert(after_header, kept);
    EXPECT_EQ(drawing_chunks_of(png), expected);
    const platform::PictureRead read = platform::decode_picture(png, platform::max_picture_size);
    ASSERT_EQ(read.status, RegularFileStatus::ok);
    EXPECT_EQ(read.image, small_picture());
    EXPECT_EQ(read.image.dotsPerMeterX(), 0x1000) << "the pixel density stays";
}

// A palette picture's and a grey picture's see-through samples come from tRNS.
TEST(PngScreening, KeepsTransparencyAsDrawn) {
    for (const PngShape shape : {PngShape{9, 7, 4, 3, false}, PngShape{9, 7, 8, 0, false}}) {
        SCOPED_TRACE(shape.colour_type);
        QByteArray png = libpng_picture(shape);
        if (shape.colour_type == 0) png.insert(after_header, png_chunk("tRNS", QByteArray::fromHex("0007")));
        ASSERT_TRUE(chunk_types(png).contains("tRNS"));
        const QImage original = decoded(png);
        ASSERT_TRUE(original.hasAlphaChannel());
        const platform::PictureRead read = platform::decode_picture(png, platform::max_picture_size);
        ASSERT_EQ(read.status, RegularFileStatus::ok);
        EXPECT_EQ(read.image.convertToFormat(QImage::Format_ARGB32), original.convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(PngScreening, RefusesACriticalChunkNoDecoderKnows) {
    QByteArray png = png_of(small_picture());
    png.insert(after_header, png_chunk("QRST", QByteArray(4, '\0')));
    EXPECT_FALSE(platform::chunks_that_draw(png));
    EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).status, RegularFileStatus::unreadable);
}

TEST(PngScreening, RefusesFilesThatAreNoPng) {
    const QByteArray cases[] = {QByteArray("no picture at all"), QByteArray(), png_with_notes().left(8),
                                QByteArray("\x89PNG\r\n\x1a"), png_with_notes().left(8 + 20)};
    for (const QByteArray& file : cases) {
        SCOPED_TRACE(file.toHex().toStdString());
        EXPECT_EQ(platform::screened_png(file, platform::max_picture_size).status, RegularFileStatus::unreadable);
    }
    EXPECT_FALSE(platform::chunks_that_draw("no picture at all"));
}

TEST(PngScreening, LeavesTheBytesFromACriticalChunkCutShortOn) {
    const QByteArray png = png_with_notes();
    const qsizetype iend = iend_at(png);
    const QByteArray cut = drawing_chunks_of(png.left(iend + 6));   // IEND's length and half its type
    EXPECT_EQ(chunk_types(cut).back(), QStringLiteral("(rest)"));
    EXPECT_TRUE(cut.endsWith(png.mid(iend, 6)));
    const QByteArray checksum_cut = drawing_chunks_of(png.left(png.size() - 2));
    EXPECT_TRUE(checksum_cut.endsWith(png.mid(iend, 10))) << "IEND without half its checksum stays for the decoder";
}

// A chunk length is a 32-bit number without sign: one of 2^31 or more runs past any file's end.
// Read with a sign, 0xFFFFFFF4 would measure the chunk at 0 bytes and never move on, 0x80000000 at
// less than nothing; each screening runs in a process of its own bound to seconds of processor
// time. An ancillary chunk that runs past the end goes, with the rest of the file, which is all
// its own; from a critical one on the bytes stay for the decoder, which refuses them either way.
TEST(PngScreening, StopsAtALengthBeyondTheFileWithoutHangingOrCrashing) {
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
        ASSERT_TRUE(finishes_within_processor_seconds(5, [&] { platform::chunks_that_draw(png); }));
        ASSERT_TRUE(finishes_within_processor_seconds(5, [&] { platform::screened_png(png, platform::max_picture_size); }));
        const QByteArray kept = c.dropped ? QByteArray() : png.mid(after_header + notes.size());
        EXPECT_EQ(drawing_chunks_of(png), png.left(after_header) + kept);
        EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).status, RegularFileStatus::unreadable);
    }
}

}  // namespace
