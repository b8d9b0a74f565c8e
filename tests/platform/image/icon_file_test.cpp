// Reading window icons: only .ico files, each image sized from its own header and kept when it fits
// 256 × 256, one image a size (the deepest that decodes), sixteen sizes at most, a PNG image
// screened as pictures are, a bitmap only when whole, and the file read whole only up to its byte
// bound.

#include "icon_directory.h"
#include "icon_file.h"

#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <vector>

namespace {

using namespace png_fixtures;

struct Entry {
    QImage image;
    int bits = 32;   // as the directory entry says
};

// An icon file of the images as PNG files.
QByteArray ico_of_pngs(const std::vector<Entry>& entries) {
    std::vector<QByteArray> pngs;
    for (const Entry& entry : entries) pngs.push_back(png_of(entry.image));
    std::vector<platform::IconImage> images;
    for (std::size_t i = 0; i < entries.size(); ++i) images.push_back({entries[i].image.size(), entries[i].bits, true, pngs[i]});
    return platform::icon_file_of(images);
}

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

QImage mono(QSize size) {
    QImage image(size, QImage::Format_Mono);
    image.fill(1);
    return image;
}

QList<QSize> sizes_of(const QList<QImage>& images) {
    QList<QSize> sizes;
    for (const QImage& image : images) sizes << image.size();
    return sizes;
}

QByteArray content_of(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Every image of the file as Qt's icon decoder reads the whole file.
QList<QImage> images_qt_reads(const QByteArray& ico) {
    QBuffer buffer;
    buffer.setData(ico);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) images << reader.read();
    return images;
}

class IconFileTest : public testing::Test, protected PictureFolder {};

// The shipped icons hold bitmaps, each decoded alone: the pixels are those of the whole file.
TEST_F(IconFileTest, ShippedIconsDecodeAsQtDecodesTheWholeFile) {
    QStringList shipped{QStringLiteral(SHIPPED_WINDOW_ICON)};
    for (const QString& name : QDir(QStringLiteral(SHIPPED_DATA_FOLDER)).entryList({QStringLiteral("*.ico")}, QDir::Files))
        shipped << QDir(QStringLiteral(SHIPPED_DATA_FOLDER)).filePath(name);
    ASSERT_GE(shipped.size(), 5);
    for (const QString& file : shipped) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray ico = content_of(file);
        const QList<QImage> expected = images_qt_reads(ico);
        ASSERT_EQ(sizes_of(expected), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        const QList<QImage> images = platform::icon_images(ico);
        ASSERT_EQ(sizes_of(images), sizes_of(expected));
        for (qsizetype i = 0; i < images.size(); ++i)
            EXPECT_EQ(images[i].convertToFormat(QImage::Format_ARGB32), expected[i].convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(platform::read_icon(file).availableSizes(), sizes_of(expected));
    }
}

// A bitmap's info header: its size, and a height that counts the mask's rows too.
QByteArray bitmap_claiming(qint32 width, qint32 height) {
    const QByteArray shipped = content_of(QStringLiteral(SHIPPED_ERROR_ICON));
    const std::vector<platform::IconImage> images = *platform::icon_directory(shipped);
    QByteArray bitmap = images.front().bytes.toByteArray();
    qToLittleEndian<qint32>(width, bitmap.data() + 4);
    qToLittleEndian<qint32>(height, bitmap.data() + 8);
    return bitmap;
}

TEST_F(IconFileTest, ImagesLargerThan256AreSkippedByTheSizeTheirOwnHeadersGive) {
    const QByteArray big_bitmap = bitmap_claiming(4096, 8192), upside_down = bitmap_claiming(16, -32);
    const QByteArray pngs[] = {png_of(mono({16, 16})), png_of(mono({4096, 4096})), png_of(mono({256, 256})),
                               png_of(mono({257, 16})), png_of(mono({16, 257}))};
    std::vector<platform::IconImage> images;
    for (const QByteArray& png : pngs) images.push_back({{}, 32, true, png});
    images.push_back({{4096, 4096}, 32, false, big_bitmap});
    images.push_back({{16, 16}, 32, false, upside_down});
    // Every directory entry says 16 × 16 or 0 × 0 (256 and more): the headers tell.
    const QString ico = write(QStringLiteral("sizes.ico"), platform::icon_file_of(images));
    EXPECT_EQ(sizes_of(platform::icon_images(content_of(ico))), (QList<QSize>{{16, 16}, {256, 256}}));
    EXPECT_EQ(platform::read_icon(ico).availableSizes(), (QList<QSize>{{16, 16}, {256, 256}}));
}

// Sixteen sizes beyond 256 × 256 come first: they take none of the sixteen places.
TEST_F(IconFileTest, OversizedImagesBeforeASmallOneTakeNoPlace) {
    std::vector<platform::IconImage> images;
    std::vector<QByteArray> pngs;
    for (int side = 257; side < 257 + platform::max_icon_images; ++side) pngs.push_back(png_of(mono({side, 8})));
    pngs.push_back(png_of(filled({16, 16}, Qt::red)));
    for (const QByteArray& png : pngs) images.push_back({{}, 32, true, png});
    const QList<QImage> kept = platform::icon_images(platform::icon_file_of(images));
    ASSERT_EQ(sizes_of(kept), (QList<QSize>{{16, 16}}));
    EXPECT_EQ(kept.front().pixelColor(3, 3), QColor(Qt::red));
}

TEST_F(IconFileTest, OfImagesOfOneSizeTheFirstOfTheDeepestIsKept) {
    const QSize size(32, 32);
    const QByteArray ico = ico_of_pngs({{filled(size, Qt::red), 8},
                                        {filled({16, 16}, Qt::black), 32},
                                        {filled(size, Qt::blue), 32},
                                        {filled(size, Qt::green), 24},
                                        {filled(size, Qt::yellow), 32}});
    const QList<QImage> images = platform::icon_images(ico);
    ASSERT_EQ(sizes_of(images), (QList<QSize>{size, {16, 16}}));
    EXPECT_EQ(images.front().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(IconFileTest, ImagesBeyondTheFirstSixteenSizesAreSkipped) {
    std::vector<Entry> entries;
    QList<QSize> first_sixteen;
    for (int side = 1; side <= 20; ++side) {
        entries.push_back({filled({side, side}, Qt::darkCyan)});
        if (side <= platform::max_icon_images) first_sixteen << QSize(side, side);
    }
    EXPECT_EQ(sizes_of(platform::icon_images(ico_of_pngs(entries))), first_sixteen);
}

// Four notes of 7.9 MB packed into 8 KB apiece, before a PNG image's pixels and after them.
TEST_F(IconFileTest, APngImagesCompressedNotesAreNotUnpacked) {
    QByteArray png = png_of(small_picture());
    for (int index = 0; index < 2; ++index) {
        png.insert(after_header, compressed_note_chunk());
        png.insert(iend_at(png), compressed_note_chunk());
    }
    ASSERT_EQ(QImage::fromData(png).textKeys(), QStringList{"Comment"}) << "the notes are well formed";
    const QList<QImage> images = platform::icon_images(platform::icon_file_of({{{10, 10}, 32, true, png}}));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images.front(), small_picture());
    EXPECT_TRUE(images.front().textKeys().isEmpty());
}

TEST_F(IconFileTest, AFileOfMoreBytesThanTheBoundIsRefusedUnread) {
    const QByteArray ico = ico_of_pngs({{small_picture()}});
    const std::pair<qint64, bool> cases[] = {{platform::max_icon_file_bytes, true}, {platform::max_icon_file_bytes + 1, false}};
    for (const auto& [bytes, kept] : cases) {
        SCOPED_TRACE(bytes);
        const QString file = write(QStringLiteral("padded.ico"), ico + QByteArray(bytes - ico.size(), '\0'));
        EXPECT_EQ(platform::read_icon(file).availableSizes(), (kept ? QList<QSize>{{10, 10}} : QList<QSize>{}));
    }
}

QByteArray with_word(QByteArray bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
    return bytes;
}

// The 48 × 48 bitmap of the shipped error icon, and a broken copy of it.
platform::IconImage shipped_bitmap_48() {
    static const QByteArray shipped = content_of(QStringLiteral(SHIPPED_ERROR_ICON));
    const std::vector<platform::IconImage> images = platform::icon_directory(shipped).value_or(std::vector<platform::IconImage>{});
    for (const platform::IconImage& image : images)
        if (image.size == QSize(48, 48)) return image;
    ADD_FAILURE() << "no 48 x 48 image";
    return {};
}

// A PNG of 48 × 48 whose pixel data inflate to 64 MB: rows' worth would decode.
QByteArray overinflating_png_48() {
    return with_pixel_stream(png_of(filled({48, 48}, Qt::blue)), zeros_stream(64ll << 20));
}

// The directory's depths are tried from the deepest; an image that does not decode leaves its place
// to the next, up to four tries a size.
TEST_F(IconFileTest, OfImagesOfOneSizeTheDeepestThatDecodesIsKept) {
    const platform::IconImage good = shipped_bitmap_48();
    const QByteArray sixteen_bits = with_word(good.bytes.toByteArray(), 14, 16);   // a depth icons do not hold
    const QByteArray cut_mask = good.bytes.chopped(1).toByteArray();
    const QByteArray overinflating = overinflating_png_48();
    const QByteArray compressed = with_word(good.bytes.toByteArray(), 16, 1);   // run-length coded
    const platform::IconImage broken[] = {{{48, 48}, 64, false, cut_mask}, {{48, 48}, 64, true, overinflating},
                                          {{48, 48}, 48, false, compressed}, {{48, 48}, 40, false, sixteen_bits}};
    const QImage expected = images_qt_reads(platform::icon_file_of({good})).front();
    for (int broken_count = 1; broken_count <= 4; ++broken_count) {
        SCOPED_TRACE(broken_count);
        std::vector<platform::IconImage> images(std::begin(broken), std::begin(broken) + broken_count);
        images.push_back(good);
        const QList<QImage> kept = platform::icon_images(platform::icon_file_of(images));
        if (broken_count < 4) {   // three broken images leave the good one its place
            ASSERT_EQ(sizes_of(kept), (QList<QSize>{{48, 48}}));
            EXPECT_EQ(kept.front().convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        } else {
            EXPECT_TRUE(kept.isEmpty()) << "four broken images use up the size's tries";
        }
    }
}

TEST_F(IconFileTest, BrokenEntriesAreLeftOutAndAFileThatIsNoIconGivesNone) {
    const QByteArray two = ico_of_pngs({{filled({16, 16}, Qt::red)}, {filled({32, 32}, Qt::blue)}});
    const quint32 second_length = qFromLittleEndian<quint32>(two.constData() + 6 + 16 + 8);
    QByteArray cursor = two;
    cursor[2] = 2;
    QByteArray jpeg;
    QBuffer jpeg_buffer(&jpeg);
    jpeg_buffer.open(QIODevice::WriteOnly);
    filled({16, 16}, Qt::red).save(&jpeg_buffer, "JPEG");
    const struct {
        const char* what;
        QByteArray file;
        QList<QSize> sizes;
    } cases[] = {
        {"an offset past the end", with_word(two, 6 + 12, quint32(two.size())), {{32, 32}}},
        {"a length past the end", with_word(two, 6 + 16 + 8, 0xFFFFFFF0u), {{16, 16}}},
        {"data one byte past the end", with_word(two, 6 + 16 + 8, second_length + 1), {{16, 16}}},
        {"an offset that wraps", with_word(two, 6 + 12, 0xFFFFFFFFu), {{32, 32}}},
        {"a directory cut short", two.left(6 + 16), {}},
        {"a cursor", cursor, {}},
        {"a PNG file", png_of(filled({48, 48}, Qt::red)), {}},
        {"a JPEG file", jpeg, {}},
        {"no picture at all", QByteArray("no picture at all"), {}},
        {"nothing", QByteArray(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sizes_of(platform::icon_images(c.file)), c.sizes);
    }
}

// An icon file whose entries point into one another's bytes: a 32 x 32 PNG that carries a whole
// 16 x 16 PNG inside a private chunk, and entries for each. No byte is screened twice: of entries
// that overlap, the first read is kept and the others are left out unread; entries that point at
// the same bytes are one image, read once.
TEST_F(IconFileTest, EntriesThatOverlapAreLeftOutAndOneImageIsReadOnce) {
    const QByteArray inner = png_of(filled({16, 16}, Qt::blue));
    QByteArray outer = png_of(filled({32, 32}, Qt::red));
    outer.insert(after_header, png_chunk("prVt", inner));
    const qsizetype directory = 6 + 3 * 16;
    const qsizetype inner_at = directory + after_header + 8;
    const auto ico_of = [&](const std::vector<std::pair<qsizetype, qsizetype>>& entries) {
        QByteArray ico = platform::icon_file_of({{{32, 32}, 32, true, outer}, {{32, 32}, 24, true, outer}, {{32, 32}, 8, true, outer}});
        for (std::size_t index = 0; index < entries.size(); ++index) {
            qToLittleEndian<quint32>(quint32(entries[index].second), ico.data() + 6 + index * 16 + 8);
            qToLittleEndian<quint32>(quint32(entries[index].first), ico.data() + 6 + index * 16 + 12);
        }
        return ico;
    };
    ASSERT_EQ(ico_of({}).mid(inner_at, inner.size()), inner);
    const std::pair<qsizetype, qsizetype> whole{directory, outer.size()}, within{inner_at, inner.size()};
    const struct {
        const char* what;
        std::vector<std::pair<qsizetype, qsizetype>> entries;
        QList<QSize> sizes;
    } cases[] = {
        {"the outer image first", {whole, within, whole}, {{32, 32}}},
        {"the inner image first", {within, whole, whole}, {{16, 16}}},
        {"the same bytes thrice", {whole, whole, whole}, {{32, 32}}},
        {"the inner image alone", {within, within, within}, {{16, 16}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray ico = ico_of(c.entries);
        ASSERT_EQ(images_qt_reads(ico).size(), 3) << "each entry is an image Qt's decoder reads";
        const QList<QImage> images = platform::icon_images(ico);
        ASSERT_EQ(sizes_of(images), c.sizes);
        EXPECT_EQ(images.front().pixelColor(1, 1), QColor(c.sizes.front().width() == 32 ? Qt::red : Qt::blue));
    }
}

}  // namespace
