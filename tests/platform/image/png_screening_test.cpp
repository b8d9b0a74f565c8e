// Screening PNG files before they are decoded: only the chunks that draw stay, in order, each kind
// once at its length and in its place, the pixel data in one IDAT; what the decoder would refuse
// at the file's end is refused before anything is inflated; chunk lengths beyond the file's end
// neither hang nor crash the walk.

#include "png_screening.h"

#include "cpu_bounded_run.h"
#include "picture_file.h"
#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QtEndian>

#include <optional>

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
    const QByteArray picture = libpng_picture({10, 10, 8, 6, false});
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
    EXPECT_EQ(read.image, decoded(picture));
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

// A chunk length is a 32-bit number without sign: one of 2^31 or more runs past any file's end.
// Read with a sign, 0xFFFFFFF4 would measure the chunk at 0 bytes and never move on, 0x80000000 at
// less than nothing; each screening runs in a process of its own bound to seconds of processor
// time. Whatever the chunk, the file then has no IEND, which the decoder refuses.
TEST(PngScreening, StopsAtALengthBeyondTheFileWithoutHangingOrCrashing) {
    const QByteArray notes = png_chunk("tEXt", "Title" + QByteArray(1, '\0') + "short") +
                             png_chunk("tEXt", "Author" + QByteArray(1, '\0') + "someone");
    const QByteArray picture = png_of(small_picture());
    const struct {
        const char* type;
        quint32 length;
    } cases[] = {
        {"tEXt", 0xFFFFFFF4u}, {"tEXt", 0x80000000u}, {"zTXt", 0xFFFFFFFFu}, {"iTXt", 0x7FFFFFFFu},
        {"eXIf", 0x7DFFFFFFu}, {"tEXt", 0xFFFFFFF3u}, {"IDAT", 0xFFFFFFF4u}, {"IDAT", 0x80000000u},
        {"IEND", 0x7FFFFFFFu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " of " << std::hex << c.length);
        QByteArray bad = png_chunk(c.type, QByteArray(200, 'n'));
        qToBigEndian<quint32>(c.length, bad.data());
        QByteArray png = picture;
        png.insert(after_header, notes + bad);
        ASSERT_TRUE(finishes_within_processor_seconds(5, [&] { platform::chunks_that_draw(png); }));
        ASSERT_TRUE(finishes_within_processor_seconds(5, [&] { platform::screened_png(png, platform::max_picture_size); }));
        EXPECT_FALSE(platform::chunks_that_draw(png));
        EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).status, RegularFileStatus::unreadable);
        EXPECT_TRUE(decoded(png).isNull()) << "the decoder refuses it too";
    }
}

// A chunk of `type` with data `data` inserted before the chunk at `index` of `png` (0: IHDR).
QByteArray with_chunk_before(const QByteArray& png, int index, const QByteArray& chunk) {
    const QList<QByteArray> chunks = chunks_of(png);
    QByteArray rebuilt = png.left(8);
    for (int at = 0; at < chunks.size(); ++at) rebuilt += (at == index ? chunk : QByteArray()) + chunks[at];
    return rebuilt;
}

int index_of(const QByteArray& png, const char* type) {
    const QList<QByteArray> chunks = chunks_of(png);
    for (int at = 0; at < chunks.size(); ++at)
        if (chunks[at].mid(4, 4) == type) return at;
    return -1;
}

QByteArray with_broken_checksum(QByteArray chunk) {
    chunk[chunk.size() - 1] = char(chunk[chunk.size() - 1] ^ 1);
    return chunk;
}

QImage without_colour_space(QImage image) {
    image.setColorSpace(QColorSpace());
    return image;
}

QStringList kept_types(const QByteArray& png) {
    const std::optional<QByteArray> kept = platform::chunks_that_draw(png);
    return kept ? chunk_types(*kept) : QStringList{"(refused)"};
}

// Each ancillary kind that draws is kept once, the first of it that is in its place, of its exact
// length and with its checksum holding, as libpng would take it; the decoder draws the screened
// file as it draws the whole one. Of two sRGB chunks libpng keeps neither as the picture's colour
// space, which no drawing uses; the screening keeps the first.
TEST(PngScreening, KeepsEachDrawingKindOnceAtItsLengthAndInItsPlace) {
    const QByteArray rgba = libpng_picture({9, 7, 8, 6, false}), rgb = libpng_picture({9, 7, 8, 2, false});
    const QByteArray indexed = libpng_picture({9, 7, 4, 3, false}), grey = libpng_picture({9, 7, 8, 0, false});
    const QByteArray srgb = png_chunk("sRGB", QByteArray(1, '\0')), phys = png_chunk("pHYs", QByteArray::fromHex("000010000000100001"));
    QByteArray zero_length_srgbs;
    for (int index = 0; index < 1000; ++index) zero_length_srgbs += png_chunk("sRGB", {});
    const QByteArray broken_srgb = with_broken_checksum(png_chunk("sRGB", QByteArray(1, '\1')));
    const QByteArray broken_phys = with_broken_checksum(png_chunk("pHYs", QByteArray::fromHex("000020000000200001")));
    const struct {
        const char* what;
        QByteArray png;
        QStringList kept;
        bool same_colour_space = true;
    } cases[] = {
        {"a thousand sRGB of no length, then one", with_chunk_before(rgba, 1, zero_length_srgbs + srgb), {"IHDR", "sRGB", "IDAT", "IEND"}},
        {"sRGB twice", with_chunk_before(rgba, 1, srgb + png_chunk("sRGB", QByteArray(1, '\2'))), {"IHDR", "sRGB", "IDAT", "IEND"}, false},
        {"a broken sRGB, then a whole one", with_chunk_before(rgba, 1, broken_srgb + srgb), {"IHDR", "sRGB", "IDAT", "IEND"}},
        {"a broken pHYs, then a whole one", with_chunk_before(rgba, 1, broken_phys + phys), {"IHDR", "pHYs", "IDAT", "IEND"}},
        {"pHYs twice, the first too long", with_chunk_before(rgba, 1, png_chunk("pHYs", QByteArray(10, '\0')) + phys + phys),
         {"IHDR", "pHYs", "IDAT", "IEND"}},
        {"gAMA and cHRM after the palette", with_chunk_before(indexed, index_of(indexed, "PLTE") + 1,
                                                             png_chunk("gAMA", QByteArray::fromHex("0000b18f")) +
                                                                 png_chunk("cHRM", QByteArray(32, '\1'))),
         {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}},
        {"tRNS before the palette", with_chunk_before(libpng_picture({9, 7, 4, 3, false}), index_of(indexed, "PLTE"),
                                                      png_chunk("tRNS", QByteArray(3, '\7'))),
         {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"}},
        {"tRNS longer than the palette", [&] {
             QByteArray png = indexed;
             const QByteArray trns = chunks_of(indexed)[index_of(indexed, "tRNS")];
             png.replace(png.indexOf(trns), trns.size(), png_chunk("tRNS", QByteArray(17, '\7')));
             return png;
         }(),
         {"IHDR", "PLTE", "IDAT", "IEND"}},
        {"tRNS in a picture with alpha", with_chunk_before(rgba, 1, png_chunk("tRNS", QByteArray(6, '\0'))), {"IHDR", "IDAT", "IEND"}},
        {"a colour key of two bytes for colour", with_chunk_before(rgb, 1, png_chunk("tRNS", QByteArray(2, '\0'))), {"IHDR", "IDAT", "IEND"}},
        {"a colour key of six bytes for colour", with_chunk_before(rgb, 1, png_chunk("tRNS", QByteArray(6, '\0'))),
         {"IHDR", "tRNS", "IDAT", "IEND"}},
        {"a grey key of two bytes", with_chunk_before(grey, 1, png_chunk("tRNS", QByteArray(2, '\0'))), {"IHDR", "tRNS", "IDAT", "IEND"}},
        {"pHYs after the pixels", with_chunk_before(rgba, index_of(rgba, "IEND"), phys), {"IHDR", "IDAT", "IEND"}},
        {"a palette in a grey picture", with_chunk_before(grey, 1, png_chunk("PLTE", QByteArray(6, '\5'))), {"IHDR", "IDAT", "IEND"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kept_types(c.png), c.kept);
        const QImage whole = decoded(c.png);
        ASSERT_FALSE(whole.isNull()) << "the decoder takes the whole file";
        const platform::PictureRead read = platform::decode_picture(c.png, platform::max_picture_size);
        ASSERT_EQ(read.status, RegularFileStatus::ok);
        EXPECT_EQ(without_colour_space(read.image), without_colour_space(whole));
        EXPECT_EQ(read.image.dotsPerMeterX(), whole.dotsPerMeterX());
        if (c.same_colour_space) {
            EXPECT_EQ(read.image.colorSpace(), whole.colorSpace());
        }
    }
}

// However many IDAT chunks carry the pixel data, of no length or of one byte, the decoder gets one;
// a second run of them after another chunk is left out, as the decoder leaves it.
TEST(PngScreening, JoinsThePixelDataIntoOneIdat) {
    const QByteArray picture = libpng_picture({30, 20, 8, 6, true});
    const QByteArray stream = pixel_stream(picture);
    const QByteArray after_text = with_chunk_before(picture, index_of(picture, "IEND"),
                                                    png_chunk("tEXt", "a" + QByteArray(1, '\0') + "b") + png_chunk("IDAT", stream));
    for (const QByteArray& png : {with_idat_pieces(picture, 1), with_idat_pieces(picture, 100, 5000), after_text}) {
        const std::optional<QByteArray> kept = platform::chunks_that_draw(png);
        ASSERT_TRUE(kept);
        EXPECT_EQ(chunk_types(*kept), (QStringList{"IHDR", "IDAT", "IEND"}));
        EXPECT_EQ(pixel_stream(*kept), stream);
        EXPECT_EQ(platform::decode_picture(png, platform::max_picture_size).image, decoded(picture));
    }
}

// What the decoder refuses only at the file's end, after every row, or at a chunk out of its order,
// the screening refuses before it inflates anything.
TEST(PngScreening, RefusesWhatTheDecoderWouldRefuse) {
    const QByteArray rgba = libpng_picture({9, 7, 8, 6, false}), indexed = libpng_picture({9, 7, 4, 3, false});
    const QList<QByteArray> chunks = chunks_of(rgba);
    const int iend = index_of(rgba, "IEND"), idat = index_of(rgba, "IDAT");
    const auto replaced = [](const QByteArray& png, int index, const QByteArray& chunk) {
        QByteArray rebuilt = png;
        const QByteArray old = chunks_of(png)[index];
        return rebuilt.replace(rebuilt.indexOf(old), old.size(), chunk);
    };
    const QByteArray palette = chunks_of(indexed)[index_of(indexed, "PLTE")];
    const struct {
        const char* what;
        QByteArray png;
    } cases[] = {
        {"IEND's checksum broken", replaced(rgba, iend, with_broken_checksum(chunks[iend]))},
        {"the last of many IDATs' checksum broken", [&] {
             QByteArray png = with_idat_pieces(rgba, 10);
             png[png.lastIndexOf("IEND") - 5] = char(png[png.lastIndexOf("IEND") - 5] ^ 1);
             return png;
         }()},
        {"IHDR's checksum broken", replaced(rgba, 0, with_broken_checksum(chunks[0]))},
        {"PLTE's checksum broken", replaced(indexed, index_of(indexed, "PLTE"), with_broken_checksum(palette))},
        {"no IEND", rgba.left(rgba.size() - 12)},
        {"IEND cut short before its checksum", rgba.left(rgba.size() - 5)},
        {"no IDAT", with_chunk_before(rgba, idat, QByteArray()).remove(rgba.indexOf("IDAT") - 4, chunks[idat].size())},
        {"two palettes", with_chunk_before(indexed, index_of(indexed, "PLTE"), palette)},
        {"a palette picture without its palette", [&] {
             QByteArray png = indexed;
             return png.remove(png.indexOf(palette), palette.size());
         }()},
        {"a second IHDR", with_chunk_before(rgba, 1, chunks[0])},
        {"a critical chunk no decoder knows", with_chunk_before(rgba, iend, png_chunk("QRST", {}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(platform::chunks_that_draw(c.png));
        EXPECT_EQ(platform::decode_picture(c.png, platform::max_picture_size).status, RegularFileStatus::unreadable);
        EXPECT_TRUE(decoded(c.png).isNull()) << "the decoder refuses it too";
    }
}

// Qt's decoder takes a file whose IEND lacks some or all of its checksum, as some writers leave it.
TEST(PngScreening, TakesAnEndWithoutItsChecksumAsTheDecoderDoes) {
    const QByteArray png = libpng_picture({9, 7, 8, 6, false});
    for (const int missing : {1, 4}) {
        SCOPED_TRACE(missing);
        const QByteArray cut = png.chopped(missing);
        ASSERT_FALSE(decoded(cut).isNull());
        EXPECT_EQ(platform::chunks_that_draw(cut), png);
        EXPECT_EQ(platform::decode_picture(cut, platform::max_picture_size).image, decoded(png));
    }
}

}  // namespace
