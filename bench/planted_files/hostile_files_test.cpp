// The hostile files are what their names promise: valid files of their formats that a decoder
// without bounds takes (the broken icon entry aside), as large as their size allows and no
// larger, every PNG chunk with its checksum, and image data that inflate into exactly the zeros
// they claim.

#include "deep_rgb_key.h"
#include "planted_kinds.h"
#include "png_file_writer.h"
#include "zero_stream.h"

#include "icon_directory.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

namespace {

constexpr qint64 kilobyte = 1024;
constexpr qint64 megabyte = 1024 * kilobyte;

struct Written {
    QByteArray bytes;
    QString note;
};

Written written(const QString& spec) {
    const std::optional<bench::PlantedKind> kind = bench::parse_planted_kind(spec);
    if (!kind) {
        ADD_FAILURE() << "no kind " << spec.toStdString();
        return {};
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("planted"));
    const QString note = kind->write(path);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return {file.readAll(), note};
}

struct Chunk {
    QByteArray type;
    QByteArray data;
    bool checksum_holds;
};

std::vector<Chunk> chunks_of(const QByteArray& png) {
    std::vector<Chunk> chunks;
    EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (at + 12 + qsizetype(length) > png.size()) break;
        const QByteArray type_and_data = png.mid(at + 4, 4 + length);
        const quint32 checksum = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        const uLong computed = crc32(0, reinterpret_cast<const Bytef*>(type_and_data.constData()), uInt(type_and_data.size()));
        chunks.push_back({type_and_data.left(4), type_and_data.mid(4), computed == checksum});
        at += 12 + length;
    }
    return chunks;
}

QByteArray image_data_of(const std::vector<Chunk>& chunks) {
    QByteArray stream;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "IDAT") stream += chunk.data;
    return stream;
}

struct Inflated {
    qint64 bytes = 0;
    bool all_zero = true;
    bool ended = false;         // the stream ended, its checksum checked, with nothing after it
    qint64 empty_blocks = 0;    // blocks that ended before the first byte came out
};

// Inflates a block at a time (zlib stops after the header and after each block), counting the
// blocks that end with nothing inflated yet.
Inflated inflated(const QByteArray& stream) {
    Inflated result;
    z_stream inflater{};
    inflateInit(&inflater);
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    inflater.avail_in = uInt(stream.size());
    std::vector<unsigned char> out(1 << 20);
    int status = Z_OK;
    qint64 stops_before_output = 0;
    while (status == Z_OK) {
        inflater.next_out = out.data();
        inflater.avail_out = uInt(out.size());
        status = inflate(&inflater, Z_BLOCK);
        const std::size_t produced = out.size() - inflater.avail_out;
        result.bytes += qint64(produced);
        result.all_zero = result.all_zero && std::all_of(out.begin(), out.begin() + qsizetype(produced), [](unsigned char b) { return b == 0; });
        if (result.bytes == 0 && (inflater.data_type & 128) != 0) ++stops_before_output;
    }
    result.ended = status == Z_STREAM_END && inflater.avail_in == 0;
    result.empty_blocks = std::max<qint64>(0, stops_before_output - 1);   // the first stop ends the header
    inflateEnd(&inflater);
    return result;
}

QByteArray bytes_of(const bench::ZeroStream& stream) {
    QByteArray bytes;
    stream.write([&](QByteArrayView piece) { bytes += piece; });
    return bytes;
}

TEST(ZeroStream, InflatesIntoExactlyItsZerosAndIsAsLongAsItSays) {
    const qint64 block = bench::ZeroStream::block_inflated();
    for (const qint64 zeros : {qint64{0}, qint64{1}, qint64{1040}, block - 1, block, block + 1, 3 * block + 12345}) {
        const bench::ZeroStream stream(zeros);
        const QByteArray bytes = bytes_of(stream);
        EXPECT_EQ(bytes.size(), stream.size()) << zeros;
        const Inflated result = inflated(bytes);
        EXPECT_TRUE(result.ended) << zeros;
        EXPECT_TRUE(result.all_zero) << zeros;
        EXPECT_EQ(result.bytes, zeros);
    }
}

struct Padded {
    qint64 zeros;
    qint64 at_most;   // bytes of empty blocks
    bench::EmptyBlockKind kind;
};

TEST(ZeroStream, EmptyBlocksBeforeTheZerosInflateIntoNothingAndTakeAtMostTheirBytes) {
    using Kind = bench::EmptyBlockKind;
    const qint64 block = bench::ZeroStream::block_inflated();
    const Padded cases[] = {
        {1040, 4, Kind::dynamic},      {1040, 5, Kind::dynamic},       {1040, 22, Kind::dynamic},
        {1040, 23, Kind::dynamic},     {1, 1000, Kind::dynamic},       {block + 1, 100003, Kind::dynamic},
        {1040, 4, Kind::stored},       {1040, 1000, Kind::stored},     {block + 1, 100003, Kind::stored},
    };
    for (const Padded& padded : cases) {
        const bench::EmptyBlocks padding(padded.at_most, padded.kind);
        const bench::ZeroStream stream(padded.zeros, padding);
        const QByteArray bytes = bytes_of(stream);
        EXPECT_EQ(bytes.size(), stream.size()) << padded.at_most;
        EXPECT_EQ(stream.size(), bench::ZeroStream(padded.zeros).size() + padding.size()) << padded.at_most;
        EXPECT_LE(padding.size(), padded.at_most);
        EXPECT_GT(padding.size(), padded.at_most - 5);
        const Inflated result = inflated(bytes);
        EXPECT_TRUE(result.ended) << padded.at_most;
        EXPECT_TRUE(result.all_zero) << padded.at_most;
        EXPECT_EQ(result.bytes, padded.zeros) << padded.at_most;
        EXPECT_EQ(result.empty_blocks, padding.count()) << padded.at_most;
    }
}

TEST(ZeroStream, DynamicEmptyBlocksTakeElevenBytesAndMoreEachStoredOnesFive) {
    const bench::EmptyBlocks dynamic(100000, bench::EmptyBlockKind::dynamic);
    const Inflated dynamic_blocks = inflated(bytes_of(bench::ZeroStream(1040, dynamic)));
    // Only a block with code tables of its own takes 11 bytes and inflates into nothing.
    EXPECT_GE(dynamic.size(), 11 * dynamic_blocks.empty_blocks);
    EXPECT_LT(dynamic.size(), 12 * dynamic_blocks.empty_blocks);
    const bench::EmptyBlocks stored(100000, bench::EmptyBlockKind::stored);
    EXPECT_EQ(inflated(bytes_of(bench::ZeroStream(1040, stored))).empty_blocks * 5, 100000);
}

struct Decoded {
    const char* spec;
    QByteArray format;
    QSize size;
};

TEST(HostileFiles, DecodeAsTheirFormatsSay) {
    const Decoded cases[] = {
        {"inflate_bomb,64KB", "png", {16, 16}},
        {"inflate_bomb,64KB,ico", "ico", {16, 16}},
        {"repeated_scan_jpeg,64x48,32KB", "jpeg", {64, 48}},
        {"wide_screen_gif,40x30", "gif", {40, 30}},
        {"splt_chunks,10,1MB", "png", {16, 16}},
        {"exif_chunk,1MB", "png", {16, 16}},
        {"deep_interlaced,64x48", "png", {64, 48}},
        {"empty_blocks,64KB", "png", {16, 16}},
        {"empty_blocks,200KB,40x30", "png", {40, 30}},
        {"empty_blocks,64KB,40x30,ico", "ico", {40, 30}},
        {"zero_length_chunks,sRGB,100", "png", {16, 16}},
        {"zero_length_chunks,pHYs,100", "png", {16, 16}},
        {"zero_length_chunks,tRNS,100", "png", {16, 16}},
        {"zero_length_idats,1000,64x48", "png", {64, 48}},
        {"one_byte_idats,64KB,40x30", "png", {40, 30}},
        {"deep_rgb_key", "png", {243, 30}},
        {"bitmap_colour_claim", "ico", {32, 32}},
    };
    for (const Decoded& expected : cases) {
        QByteArray bytes = written(QString::fromLatin1(expected.spec)).bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), expected.format) << expected.spec;
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), expected.size) << expected.spec << ": " << reader.errorString().toStdString();
    }
}

struct Filled {
    const char* spec;
    qint64 bound;
    qint64 slack;   // how far under the bound the file may end
};

TEST(HostileFiles, FillTheirSizeWithoutPassingIt) {
    const Filled cases[] = {
        {"inflate_bomb,64KB", 64 * kilobyte, bench::ZeroStream::block_size()},
        {"inflate_bomb,1MB,ico", megabyte, bench::ZeroStream::block_size()},
        {"inflate_bomb,70000", 70000, bench::ZeroStream::block_size()},
        {"repeated_scan_jpeg,64x48,32KB", 32 * kilobyte, 100},
        {"splt_chunks,10,1MB", megabyte, 10 * (12 + 10)},
        // Empty blocks fill up to 4 bytes short, and a chunk's frame may not fit after them.
        {"empty_blocks,64KB", 64 * kilobyte, 5 + 12},
        {"empty_blocks,300000,600x580", 300000, 5 + 12},
        {"empty_blocks,1MB,ico", megabyte, 5 + 12},
        {"shared_stream_ico,256KB", 256 * kilobyte, 5 + 12},
        // 5 bytes of stored blocks take 5 chunks of one byte.
        {"one_byte_idats,64KB,40x30", 64 * kilobyte, 5 * 13},
        {"one_byte_idats", 17 * megabyte, 5 * 13},
    };
    for (const Filled& expected : cases) {
        const qint64 size = written(QString::fromLatin1(expected.spec)).bytes.size();
        EXPECT_LE(size, expected.bound) << expected.spec;
        EXPECT_GT(size, expected.bound - expected.slack) << expected.spec;
    }
}

TEST(HostileFiles, InflateBombHoldsItsRowsAndInflatesAsFarAsItsNoteSays) {
    const Written bomb = written(QStringLiteral("inflate_bomb,256KB"));
    const std::vector<Chunk> chunks = chunks_of(bomb.bytes);
    ASSERT_FALSE(chunks.empty());
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.back().type, "IEND");
    for (const Chunk& chunk : chunks) EXPECT_TRUE(chunk.checksum_holds) << chunk.type.toStdString();
    const Inflated pixels = inflated(image_data_of(chunks));
    EXPECT_TRUE(pixels.ended);
    EXPECT_EQ(QStringLiteral("inflates into %1 MB").arg(pixels.bytes >> 20), bomb.note);
    EXPECT_GE(pixels.bytes, 240 * megabyte);   // about a thousand times the file
    EXPECT_EQ(pixels.bytes % megabyte, 0);
}

TEST(HostileFiles, InflateBombIconHoldsOnePngOfItsSize) {
    const Written icon = written(QStringLiteral("inflate_bomb,256KB,ico"));
    const auto directory = platform::icon_directory(icon.bytes);
    ASSERT_TRUE(directory);
    ASSERT_EQ(directory->size(), 1u);
    EXPECT_TRUE(directory->front().png);
    EXPECT_EQ(directory->front().size, QSize(16, 16));
    const Inflated pixels = inflated(image_data_of(chunks_of(directory->front().bytes.toByteArray())));
    EXPECT_TRUE(pixels.ended);
    EXPECT_GE(pixels.bytes, 240 * megabyte);
}

TEST(HostileFiles, DeepInterlacedHoldsTheRowsOfItsSevenPassesAtSixteenBits) {
    const std::vector<Chunk> chunks = chunks_of(written(QStringLiteral("deep_interlaced,8x8")).bytes);
    ASSERT_FALSE(chunks.empty());
    const QByteArray header = chunks.front().data;
    EXPECT_EQ(int(header[8]), 16);   // bits a channel
    EXPECT_EQ(int(header[9]), 6);    // RGBA
    EXPECT_EQ(int(header[12]), 1);   // Adam7
    // Passes of 1 × 1, 1 × 1, 2 × 1, 2 × 2, 4 × 2, 4 × 4 and 8 × 4 pixels of 8 bytes, a filter byte a row.
    EXPECT_EQ(inflated(image_data_of(chunks)).bytes, 9 + 9 + 17 + 2 * 17 + 2 * 33 + 4 * 33 + 4 * 65);
    EXPECT_LT(written(QStringLiteral("deep_interlaced")).bytes.size(), 140 * kilobyte);
}

TEST(HostileFiles, ExtraChunksComeBeforeThePixelsWithTheirChecksums) {
    const std::vector<Chunk> palettes = chunks_of(written(QStringLiteral("splt_chunks,10,1MB")).bytes);
    QStringList names;
    for (const Chunk& chunk : palettes) {
        EXPECT_TRUE(chunk.checksum_holds) << chunk.type.toStdString();
        if (chunk.type != "sPLT") continue;
        const qsizetype name_end = chunk.data.indexOf('\0');
        names << QString::fromLatin1(chunk.data.left(name_end));
        EXPECT_EQ(int(chunk.data[name_end + 1]), 16);
        EXPECT_EQ((chunk.data.size() - name_end - 2) % 10, 0);
    }
    EXPECT_EQ(names.size(), 10);
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << "sPLT names repeat";
    EXPECT_EQ(palettes[1].type, "sPLT");

    const std::vector<Chunk> exif = chunks_of(written(QStringLiteral("exif_chunk,1MB")).bytes);
    ASSERT_GE(exif.size(), 4u);
    EXPECT_EQ(exif[1].type, "eXIf");
    EXPECT_EQ(exif[1].data.size(), megabyte);
    EXPECT_TRUE(exif[1].data.startsWith(QByteArray("MM\0*", 4)));
    EXPECT_TRUE(exif[1].checksum_holds);
}

// The PNG file of a kind, or the one PNG image of its icon file.
QByteArray png_of(const QByteArray& file) {
    if (file.startsWith("\x89PNG")) return file;
    const auto directory = platform::icon_directory(file);
    if (!directory || directory->size() != 1 || !directory->front().png) {
        ADD_FAILURE() << "neither a PNG nor an icon of one PNG image";
        return {};
    }
    return directory->front().bytes.toByteArray();
}

QSize size_in_header(const Chunk& header) {
    return {int(qFromBigEndian<quint32>(header.data.constData())), int(qFromBigEndian<quint32>(header.data.constData() + 4))};
}

qint64 rgba_rows_bytes(QSize size) { return bench::image_data_bytes({size}); }

struct Sized {
    const char* spec;
    QSize size;
};

TEST(HostileFiles, EmptyBlocksComeBeforeTheRowsAndInflateIntoThemAlone) {
    const Sized cases[] = {{"empty_blocks,256KB", {16, 16}}, {"empty_blocks,256KB,40x30", {40, 30}}, {"empty_blocks,256KB,ico", {16, 16}}};
    for (const auto& [spec, size] : cases) {
        const Written file = written(QString::fromLatin1(spec));
        const std::vector<Chunk> chunks = chunks_of(png_of(file.bytes));
        ASSERT_GE(chunks.size(), 3u) << spec;
        EXPECT_EQ(chunks.front().type, "IHDR");
        EXPECT_EQ(chunks.back().type, "IEND");
        for (const Chunk& chunk : chunks) EXPECT_TRUE(chunk.checksum_holds) << spec << " " << chunk.type.toStdString();
        EXPECT_EQ(size_in_header(chunks.front()), size) << spec;
        const Inflated pixels = inflated(image_data_of(chunks));
        EXPECT_TRUE(pixels.ended) << spec;
        EXPECT_EQ(pixels.bytes, rgba_rows_bytes(size)) << spec;
        EXPECT_EQ(file.note, QStringLiteral("%1 empty blocks").arg(pixels.empty_blocks)) << spec;
        // Dynamic blocks of about 11.5 bytes fill the file: stored ones would be 5 bytes each.
        EXPECT_GT(pixels.empty_blocks, (256 * kilobyte - 1024) / 12) << spec;
        EXPECT_LT(pixels.empty_blocks, 256 * kilobyte / 11) << spec;
    }
}

// The icon's images, of each size, and the offsets of each size's entries.
struct SharedStreamImages {
    std::vector<QSize> sizes;
    std::vector<QByteArray> images;
};

SharedStreamImages images_by_size(const QByteArray& icon) {
    SharedStreamImages found;
    const auto directory = platform::icon_directory(icon);
    if (!directory) return found;
    for (const platform::IconImage& image : *directory) {
        EXPECT_TRUE(image.png);
        EXPECT_EQ(image.bytes.data() + image.bytes.size(), icon.constData() + icon.size()) << "an image ends before the file";
        const auto same = std::find(found.sizes.begin(), found.sizes.end(), image.size);
        if (same == found.sizes.end()) {
            found.sizes.push_back(image.size);
            found.images.push_back(image.bytes.toByteArray());
        } else {
            EXPECT_EQ(found.images[std::size_t(same - found.sizes.begin())], image.bytes.toByteArray()) << "entries of one size differ";
        }
    }
    EXPECT_EQ(directory->size(), 64u);
    return found;
}

QImage decoded_png(QByteArray png) {
    QBuffer buffer(&png);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "png").read();
}

TEST(HostileFiles, SharedStreamIconNestsSixteenSizesOverOneStreamWhoseLastCrcAloneIsWrong) {
    const Written icon = written(QStringLiteral("shared_stream_ico,256KB"));
    const SharedStreamImages images = images_by_size(icon.bytes);
    ASSERT_EQ(images.sizes.size(), 16u);
    QByteArray shared_stream;
    for (std::size_t index = 0; index < images.sizes.size(); ++index) {
        const QSize size = images.sizes[index];
        const std::vector<Chunk> chunks = chunks_of(images.images[index]);
        ASSERT_GE(chunks.size(), 4u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(size_in_header(chunks[0]), size);
        EXPECT_EQ(int(chunks[0].data[8]), 8);   // bits
        EXPECT_EQ(int(chunks[0].data[9]), 0);   // grey
        EXPECT_EQ(chunks[1].type, "skIp");
        EXPECT_EQ(chunks.back().type, "IEND");
        for (std::size_t at = 0; at < chunks.size(); ++at)
            EXPECT_EQ(chunks[at].checksum_holds, at != chunks.size() - 2) << size.width() << "x" << size.height() << " chunk " << at;
        const QByteArray stream = image_data_of(chunks);
        if (index == 0) shared_stream = stream;
        EXPECT_EQ(stream, shared_stream);
        const Inflated pixels = inflated(stream);
        EXPECT_TRUE(pixels.ended);
        EXPECT_EQ(pixels.bytes, qint64(size.height()) * (size.width() + 1));   // a filter byte and a grey byte a pixel
        EXPECT_EQ(icon.note, QStringLiteral("%1 empty blocks").arg(pixels.empty_blocks));
        // The wrong CRC alone keeps a decoder from the picture.
        EXPECT_TRUE(decoded_png(images.images[index]).isNull());
        QByteArray mended = images.images[index];
        const Chunk& last_data = chunks[chunks.size() - 2];
        qToBigEndian(bench::PngChunks::crc_of("IDAT", last_data.data), mended.data() + mended.size() - 12 - 4);
        EXPECT_EQ(decoded_png(mended).size(), size);
    }
    const qint64 empty_blocks = inflated(shared_stream).empty_blocks;
    EXPECT_GT(empty_blocks, (256 * kilobyte - 4096) / 12);
    EXPECT_LT(empty_blocks, 256 * kilobyte / 11);
}

struct EmptyChunks {
    const char* spec;
    QByteArray type;
    qint64 count;
    QSize size;
};

TEST(HostileFiles, ZeroLengthChunksComeBetweenTheHeaderAndThePixelsWithTheirChecksums) {
    const EmptyChunks cases[] = {
        {"zero_length_chunks,sRGB,1000", "sRGB", 1000, {16, 16}},
        {"zero_length_chunks,pHYs,3", "pHYs", 3, {16, 16}},
        {"zero_length_chunks,tRNS,7000", "tRNS", 7000, {16, 16}},
        {"zero_length_idats,1000,64x48", "IDAT", 1000, {64, 48}},
        {"zero_length_idats,7", "IDAT", 7, {1920, 1080}},
    };
    for (const EmptyChunks& expected : cases) {
        const std::vector<Chunk> chunks = chunks_of(written(QString::fromLatin1(expected.spec)).bytes);
        ASSERT_GT(qint64(chunks.size()), expected.count + 2) << expected.spec;
        EXPECT_EQ(chunks.front().type, "IHDR");
        EXPECT_EQ(size_in_header(chunks.front()), expected.size) << expected.spec;
        for (qint64 at = 1; at <= expected.count; ++at) {
            const Chunk& chunk = chunks[std::size_t(at)];
            ASSERT_TRUE(chunk.type == expected.type && chunk.data.isEmpty() && chunk.checksum_holds) << expected.spec << " chunk " << at;
        }
        const Chunk& after = chunks[std::size_t(expected.count + 1)];
        EXPECT_EQ(after.type, "IDAT") << expected.spec;
        EXPECT_FALSE(after.data.isEmpty()) << expected.spec;
        EXPECT_EQ(chunks.back().type, "IEND");
        const Inflated pixels = inflated(image_data_of(chunks));
        EXPECT_TRUE(pixels.ended) << expected.spec;
        EXPECT_EQ(pixels.bytes, rgba_rows_bytes(expected.size)) << expected.spec;
    }
}

TEST(HostileFiles, OneByteIdatsCutStoredEmptyBlocksAndTheRowsAByteAChunk) {
    const Written file = written(QStringLiteral("one_byte_idats,256KB,40x30"));
    const std::vector<Chunk> chunks = chunks_of(file.bytes);
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(size_in_header(chunks.front()), QSize(40, 30));
    EXPECT_EQ(chunks.back().type, "IEND");
    const std::vector<Chunk> idats(chunks.begin() + 1, chunks.end() - 1);
    for (const Chunk& chunk : idats)
        ASSERT_TRUE(chunk.type == "IDAT" && chunk.data.size() == 1 && chunk.checksum_holds) << chunk.type.toStdString();
    EXPECT_EQ(file.note, QStringLiteral("%1 IDAT chunks").arg(idats.size()));
    const QByteArray stream = image_data_of(chunks);
    const Inflated pixels = inflated(stream);
    EXPECT_TRUE(pixels.ended);
    EXPECT_EQ(pixels.bytes, rgba_rows_bytes({40, 30}));
    // Stored empty blocks, 5 bytes each, take all but the rows' own stream.
    EXPECT_EQ(pixels.empty_blocks, (stream.size() - bench::ZeroStream(rgba_rows_bytes({40, 30})).size()) / 5);
    EXPECT_GT(idats.size(), std::size_t(256 * kilobyte / 13 - 100));
    const std::vector<Chunk> window_sized = chunks_of(written(QStringLiteral("one_byte_idats")).bytes.first(8 + 25));
    ASSERT_EQ(window_sized.size(), 1u);
    EXPECT_EQ(size_in_header(window_sized.front()), QSize(1920, 1080));
}

TEST(HostileFiles, DeepRgbKeyIsA16BitRgbPictureWhoseKeyColourAloneIsTransparent) {
    const QByteArray file = written(QStringLiteral("deep_rgb_key")).bytes;
    const std::vector<Chunk> chunks = chunks_of(file);
    ASSERT_GE(chunks.size(), 4u);
    for (const Chunk& chunk : chunks) EXPECT_TRUE(chunk.checksum_holds) << chunk.type.toStdString();
    EXPECT_EQ(size_in_header(chunks[0]), QSize(243, 30));
    EXPECT_EQ(int(chunks[0].data[8]), 16);   // bits a channel
    EXPECT_EQ(int(chunks[0].data[9]), 2);    // RGB
    const auto key = std::find_if(chunks.begin(), chunks.end(), [](const Chunk& chunk) { return chunk.type == "tRNS"; });
    const auto first_data = std::find_if(chunks.begin(), chunks.end(), [](const Chunk& chunk) { return chunk.type == "IDAT"; });
    ASSERT_NE(key, chunks.end());
    EXPECT_LT(key, first_data);
    EXPECT_EQ(key->data, QByteArray::fromHex("ffffffffffff"));
    // libpng, as a decoder without bounds; Qt's keys the colour wrongly at 16 bits.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, file.constData(), std::size_t(file.size())));
    image.format = PNG_FORMAT_LINEAR_RGB_ALPHA;
    std::vector<png_uint_16> pixels(PNG_IMAGE_SIZE(image) / sizeof(png_uint_16));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
    const auto pixel = [&](int x, int y) {
        const png_uint_16* at = pixels.data() + (std::size_t(y) * image.width + std::size_t(x)) * 4;
        return QRgba64::fromRgba64(at[0], at[1], at[2], at[3]);
    };
    EXPECT_EQ(pixel(0, 0).alpha(), 0);
    EXPECT_EQ(pixel(242, 29).alpha(), 0);
    EXPECT_EQ(pixel(121, 15), bench::deep_rgb_key_rectangle.rgba64());
}

TEST(HostileFiles, BitmapColourClaimHoldsSixteenColoursWholeAndClaimsTwoToTheThirtyFirst) {
    const QByteArray icon = written(QStringLiteral("bitmap_colour_claim")).bytes;
    const auto directory = platform::icon_directory(icon);
    ASSERT_TRUE(directory);
    ASSERT_EQ(directory->size(), 1u);
    const platform::IconImage& image = directory->front();
    EXPECT_FALSE(image.png);
    EXPECT_EQ(image.bits, 4);
    EXPECT_EQ(image.size, QSize(32, 32));
    const QByteArray bitmap = image.bytes.toByteArray();
    EXPECT_EQ(qFromLittleEndian<quint16>(bitmap.constData() + 14), 4);          // bits a pixel
    EXPECT_EQ(qFromLittleEndian<quint32>(bitmap.constData() + 32), 1u << 31);   // colours used
    // The header, 16 palette entries, pixels of 4 bits and a mask of 1, rows of whole 4 bytes.
    const qsizetype palette_end = 40 + 16 * 4;
    ASSERT_EQ(bitmap.size(), palette_end + 32 * 16 + 32 * 4);
    EXPECT_EQ(bitmap.mid(palette_end, 32 * 16), QByteArray(32 * 16, '\x11'));   // every pixel entry 1
    EXPECT_EQ(qFromLittleEndian<quint32>(bitmap.constData() + 40 + 4), QColor(0, 120, 215).rgb() & 0xFFFFFF);
    EXPECT_EQ(icon.size(), 6 + 16 + bitmap.size());
}

// The positions of the JPEG's start-of-scan markers: inside a scan a 0xFF byte is always
// followed by 0, so they cannot be mistaken.
std::vector<qsizetype> scans_of(const QByteArray& jpeg) {
    std::vector<qsizetype> scans;
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0; at = jpeg.indexOf("\xFF\xDA", at + 2)) scans.push_back(at);
    return scans;
}

TEST(HostileFiles, RepeatedScanJpegIsProgressiveAndRepeatsItsLastScanAsOftenAsItsNoteSays) {
    const Written jpeg = written(QStringLiteral("repeated_scan_jpeg,64x48,32KB"));
    EXPECT_TRUE(jpeg.bytes.contains("\xFF\xC2")) << "no progressive frame";
    EXPECT_TRUE(jpeg.bytes.endsWith("\xFF\xD9"));
    const std::vector<qsizetype> scans = scans_of(jpeg.bytes);
    const qsizetype repeats = jpeg.note.section(u' ', 0, 0).toLongLong();
    EXPECT_EQ(jpeg.note, QStringLiteral("%1 more scans").arg(repeats));
    ASSERT_GT(repeats, 1000);
    ASSERT_GT(qsizetype(scans.size()), repeats + 1);
    const qsizetype length = scans.back() - scans[scans.size() - 2];
    const QByteArray last_scan = jpeg.bytes.mid(scans.back(), length);
    for (std::size_t copy = scans.size() - std::size_t(repeats) - 1; copy < scans.size(); ++copy)
        EXPECT_EQ(jpeg.bytes.mid(scans[copy], length), last_scan) << copy;
    // The copies follow the scan Qt wrote last, whose Huffman tables came before it: the scan
    // before that one spans those tables too, so the copies are exactly `repeats`.
    EXPECT_NE(scans[scans.size() - std::size_t(repeats) - 1] - scans[scans.size() - std::size_t(repeats) - 2], length);
}

TEST(HostileFiles, WideScreenGifIs35BytesOfAScreenOfItsSize) {
    const QByteArray gif = written(QStringLiteral("wide_screen_gif")).bytes;
    EXPECT_EQ(gif.size(), 35);
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    EXPECT_EQ(qFromLittleEndian<quint16>(gif.constData() + 6), 16384);
    EXPECT_EQ(qFromLittleEndian<quint16>(gif.constData() + 8), 2048);
}

TEST(HostileFiles, BrokenDeeperIconEntryComesFirstAndOnlyTheGoodOneDecodes) {
    QByteArray icon = written(QStringLiteral("broken_deeper_icon_entry")).bytes;
    const auto directory = platform::icon_directory(icon);
    ASSERT_TRUE(directory);
    ASSERT_EQ(directory->size(), 2u);
    EXPECT_EQ((*directory)[0].bits, 64);
    EXPECT_EQ((*directory)[1].bits, 32);
    EXPECT_EQ((*directory)[0].size, QSize(48, 48));
    EXPECT_EQ((*directory)[1].size, QSize(48, 48));
    QBuffer buffer(&icon);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    EXPECT_TRUE(reader.read().isNull());
    ASSERT_TRUE(reader.jumpToNextImage());
    const QImage good = reader.read();
    EXPECT_EQ(good.size(), QSize(48, 48));
    EXPECT_EQ(good.pixelColor(24, 24), QColor(0, 120, 215));
}

TEST(PlantedKinds, TakeOnlyTheListedForms) {
    for (const char* spec : {"inflate_bomb,2MB", "inflate_bomb,9MB,ico", "inflate_bomb,12345", "inflate_bomb,1GB",
                             "repeated_scan_jpeg,4096x4096,165KB", "wide_screen_gif", "wide_screen_gif,100x10",
                             "splt_chunks,1000,129MB", "exif_chunk,120MB", "deep_interlaced", "deep_interlaced,64x64",
                             "broken_deeper_icon_entry", "empty_blocks,2MB", "empty_blocks,9MB,600x580", "empty_blocks,2MB,ico",
                             "empty_blocks,9MB,600x580,ico", "shared_stream_ico,8MB", "zero_length_chunks,sRGB,175000",
                             "zero_length_chunks,pHYs,1", "zero_length_chunks,tRNS,10", "zero_length_idats,1500000",
                             "zero_length_idats,10,64x64", "one_byte_idats", "one_byte_idats,17MB", "one_byte_idats,64x64",
                             "one_byte_idats,1MB,64x64", "deep_rgb_key", "deep_rgb_key,16x16", "bitmap_colour_claim"})
        EXPECT_TRUE(bench::parse_planted_kind(QString::fromLatin1(spec))) << spec;
    for (const char* spec : {"", "inflate_bomb", "inflate_bomb,2TB", "inflate_bomb,2MB,png", "inflate_bomb,2mb",
                             "repeated_scan_jpeg,4096,165KB", "repeated_scan_jpeg,4096x4096", "splt_chunks,129MB",
                             "deep_interlaced,64", "broken_deeper_icon_entry,1", "Inflate_bomb,2MB", " inflate_bomb,2MB",
                             "inflate_bomb,2MB@yanshi.png", "empty_blocks", "empty_blocks,2MB,ico,600x580", "empty_blocks,600x580",
                             "shared_stream_ico", "shared_stream_ico,8MB,ico", "zero_length_chunks,IDAT,10", "zero_length_chunks,sRGB",
                             "zero_length_chunks,srgb,10", "zero_length_idats", "zero_length_idats,64x64", "one_byte_idats,64y64",
                             "one_byte_idats,64x64,1MB", "deep_rgb_key,243", "bitmap_colour_claim,1"})
        EXPECT_FALSE(bench::parse_planted_kind(QString::fromLatin1(spec))) << spec;
}

}  // namespace
