// The hostile files are what their names promise: valid files of their formats that a decoder
// without bounds takes (the broken icon entry aside), as large as their size allows and no
// larger, every PNG chunk with its checksum, and image data that inflate into exactly the zeros
// they claim.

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
                             "broken_deeper_icon_entry"})
        EXPECT_TRUE(bench::parse_planted_kind(QString::fromLatin1(spec))) << spec;
    for (const char* spec : {"", "inflate_bomb", "inflate_bomb,2TB", "inflate_bomb,2MB,png", "inflate_bomb,2mb",
                             "repeated_scan_jpeg,4096,165KB", "repeated_scan_jpeg,4096x4096", "splt_chunks,129MB",
                             "deep_interlaced,64", "broken_deeper_icon_entry,1", "Inflate_bomb,2MB", " inflate_bomb,2MB",
                             "inflate_bomb,2MB@yanshi.png"})
        EXPECT_FALSE(bench::parse_planted_kind(QString::fromLatin1(spec))) << spec;
}

}  // namespace
