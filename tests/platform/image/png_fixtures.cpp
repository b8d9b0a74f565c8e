/*
 * Builds and takes apart PNG files in memory for the picture readers' tests. Whole files come from
 * Qt's writer or from libpng; libpng's go through written_by_libpng, whose callback adds PLTE,
 * tRNS, gAMA or sRGB between the header and the rows. The chunk walkers all start past the 8-byte
 * signature and step by a chunk's length plus 12, for its length, type and checksum fields. Pixel
 * data comes out as one zlib stream through pixel_stream, is opened by inflated, and goes back in
 * or is split by with_pixel_stream and with_idat_pieces; zeros_stream and
 * stream_after_empty_blocks forge streams too costly to compress for real.
 */
#include "png_fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <vector>

namespace png_fixtures {

// Red rises 20 a column, green 20 a row and alpha falls 1 a column, so (3, 2) is qRgba(60, 40, 90,
// 252) and no two pixels share red and green.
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
    // The length field counts the data alone, while the CRC covers type and data together, as PNG
    // defines them.
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), chunk.data());
    const QByteArray checked = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(checked.constData()),
                                                     static_cast<uInt>(checked.size()))),
                          crc.data());
    return chunk + checked + crc;
}

QByteArray compressed_note_chunk() {
    // qCompress puts a 4-byte length before its zlib stream, and mid(4) drops it; the static means
    // the 7.9 MB are compressed once for the whole run.
    static const QByteArray note = qCompress(QByteArray(7'900'000, 'a'), 9).mid(4);   // a zlib stream
    // zTXt data is a keyword, a null separator, a compression method byte of 0 for deflate, then
    // the stream.
    return png_chunk("zTXt", "Comment" + QByteArray(1, '\0') + QByteArray(1, '\0') + note);
}

// Steps back 4 bytes from the type name to the chunk's length field, where the chunk begins.
qsizetype iend_at(const QByteArray& png) { return png.lastIndexOf("IEND") - 4; }

QString PictureFolder::save_mono(int width, int height) const {
    QImage picture(width, height, QImage::Format_Mono);
    picture.fill(1);
    // The name comes from the size, so 40 × 20 is saved as "40x20.png" and a second save of the
    // same size overwrites it.
    const QString file = path(QStringLiteral("%1x%2.png").arg(width).arg(height));
    EXPECT_TRUE(picture.save(file));
    return file;
}

QString PictureFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    // EXPECT rather than ASSERT, since ASSERT cannot return from a function that returns a value;
    // the name is returned even when the write failed.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

QStringList chunk_types(const QByteArray& png) {
    QStringList types;
    qsizetype at = 8;
    while (png.size() - at >= 12) {
        // IHDR's length of 13 gives 25 bytes, which is why after_header is 8 + 25. A length
        // running past the end stops the walk, leaving those bytes to "(rest)".
        const qsizetype chunk = qsizetype{qFromBigEndian<quint32>(png.constData() + at)} + 12;
        if (chunk > png.size() - at) break;
        types << QString::fromLatin1(png.mid(at + 4, 4));
        at += chunk;
    }
    if (at < png.size()) types << QStringLiteral("(rest)");
    return types;
}

namespace {

void append_written(png_structp writer, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Palette (3) and grey (0) have one sample a pixel: an index or a grey level.
int samples_of(int colour_type) {
    switch (colour_type) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

using Rows = std::vector<std::vector<png_byte>>;

// Rows of the shape's bytes, every byte of the picture a different value modulo 251.
Rows pattern_rows(const PngShape& shape) {
    // Bits a row rounded up to bytes: 5 grey pixels at depth 2 are 10 bits, so 2 bytes.
    const qsizetype row_bytes = (qsizetype(shape.width) * shape.bit_depth * samples_of(shape.colour_type) + 7) / 8;
    Rows rows(shape.height, std::vector<png_byte>(row_bytes));
    for (int y = 0; y < shape.height; ++y)
        for (qsizetype x = 0; x < row_bytes; ++x) rows[y][x] = png_byte((y * row_bytes + x) * 7 % 251);
    return rows;
}

// A palette of `entries` colours, the first `alphas` of them with an alpha in a tRNS chunk.
void write_palette(png_structp writer, png_infop info, std::size_t entries, std::size_t alphas) {
    std::vector<png_color> colours(entries);
    std::vector<png_byte> alpha_values(alphas);
    // png_byte keeps the low 8 bits, so i * 37 wraps past 255 for larger palettes.
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = {png_byte(i * 37), png_byte(255 - i), png_byte(i * 11)};
    // Alphas fall by 3 an entry: 255, 252, 249 and so on.
    for (std::size_t i = 0; i < alphas; ++i) alpha_values[i] = png_byte(255 - i * 3);
    png_set_PLTE(writer, info, colours.data(), int(colours.size()));
    // The palette's alphas go in the first argument; the colour key stays null, since a key
    // belongs to grey and colour pictures.
    if (alphas != 0) png_set_tRNS(writer, info, alpha_values.data(), int(alphas), nullptr);
}

// Sample `channel` of the pixel at (x, y), its bits read most significant first.
png_uint_16 sample_at(const Rows& rows, const PngShape& shape, int x, int y, int channel) {
    // Grey at depth 2, x = 5: bit 10, so byte 1, and the shift below is 8 - 2 - 2 = 4.
    const std::size_t bit = std::size_t(x * samples_of(shape.colour_type) + channel) * shape.bit_depth;
    const std::vector<png_byte>& row = rows[std::size_t(y)];
    // A 16-bit sample is two bytes, most significant first.
    if (shape.bit_depth == 16) return png_uint_16(row[bit / 8] << 8 | row[bit / 8 + 1]);
    // Below 8 bits a byte holds several samples, the first in its top bits; the shift moves this
    // one down and the mask keeps its depth's bits.
    return png_uint_16(row[bit / 8] >> (8 - shape.bit_depth - bit % 8) & ((1 << shape.bit_depth) - 1));
}

// The colour of the pixel at (1, 1) as a tRNS key of a grey or colour picture.
png_color_16 key_of_pixel(const Rows& rows, const PngShape& shape) {
    png_color_16 key{};
    // Only grey (0) and colour (2) reach here; a grey key fills gray, a colour key fills red,
    // green and blue.
    if (shape.colour_type == 0) {
        key.gray = sample_at(rows, shape, 1, 1, 0);
    } else {
        key.red = sample_at(rows, shape, 1, 1, 0);
        key.green = sample_at(rows, shape, 1, 1, 1);
        key.blue = sample_at(rows, shape, 1, 1, 2);
    }
    return key;
}

// The shape's pattern written by libpng; `describe(writer, info, rows)` adds chunks before the
// pixels are written.
template <typename Describe>
QByteArray written_by_libpng(const PngShape& shape, Describe describe) {
    QByteArray png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // libpng jumps back here on an error in any later call; the structs are freed and an empty
    // array is returned.
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        ADD_FAILURE() << "libpng could not write the picture";
        return {};
    }
    // Writes land in `png` through append_written; with no flush function, nothing needs flushing
    // in memory.
    png_set_write_fn(writer, &png, append_written, nullptr);
    png_set_IHDR(writer, info, png_uint_32(shape.width), png_uint_32(shape.height), shape.bit_depth, shape.colour_type,
                 shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    Rows rows = pattern_rows(shape);
    // Chunks set between IHDR and the rows are written by png_write_png with the header before the
    // IDAT data.
    describe(writer, info, rows);
    // The pointers point into `rows`, which must outlive png_write_png; both live until return.
    std::vector<png_bytep> row_pointers;
    for (auto& row : rows) row_pointers.push_back(row.data());
    png_set_rows(writer, info, row_pointers.data());
    // No transform is asked for, because pattern_rows already lays the bytes out as the file
    // stores them.
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return png;
}

// A tRNS chunk of a grey key (2 bytes) or a colour key (6 bytes), for a picture with alpha.
QByteArray key_chunk_beside_alpha(int colour_type) {
    return png_chunk("tRNS", QByteArray(colour_type == 4 ? 2 : 6, '\x01'));
}

}  // namespace

QByteArray libpng_picture(const PngShape& shape) {
    return written_by_libpng(shape, [&](png_structp writer, png_infop info, const Rows&) {
        // 2^depth entries give every index a pattern byte can hold a colour: 16 at depth 4, with
        // an alpha for each.
        const std::size_t entries = std::size_t{1} << shape.bit_depth;
        if (shape.colour_type == 3) write_palette(writer, info, entries, entries);
    });
}

QByteArray libpng_picture(const PngShape& shape, PngExtra extra) {
    const bool transparent = extra == PngExtra::transparency;
    QByteArray png = written_by_libpng(shape, [&](png_structp writer, png_infop info, const Rows& rows) {
        const std::size_t entries = std::size_t{1} << shape.bit_depth;
        // Half the entries rounded up get an alpha: 1 of 2 at depth 1, 128 of 256 at depth 8.
        if (shape.colour_type == 3) write_palette(writer, info, entries, transparent ? (entries + 1) / 2 : 0);
        if (transparent && (shape.colour_type == 0 || shape.colour_type == 2)) {
            png_color_16 key = key_of_pixel(rows, shape);
            png_set_tRNS(writer, info, nullptr, 0, &key);
        }
        // gAMA is stored in hundred-thousandths, so 45455 is 0.45455, about 1 / 2.2.
        if (extra == PngExtra::gamma) png_set_gAMA_fixed(writer, info, 45455);
        if (extra == PngExtra::srgb) png_set_sRGB(writer, info, PNG_sRGB_INTENT_PERCEPTUAL);
    });
    // For colour types with alpha the key chunk is inserted by hand just after IHDR instead of
    // through libpng.
    if (transparent && (shape.colour_type == 4 || shape.colour_type == 6))
        png.insert(after_header, key_chunk_beside_alpha(shape.colour_type));
    return png;
}

std::vector<PngShape> shapes_of_every_depth(const std::vector<QSize>& sizes) {
    // The depths PNG allows for each colour type: 15 pairs in all, so two sizes give 60 shapes,
    // plain and interlaced.
    const std::pair<int, std::vector<int>> depths[] = {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    std::vector<PngShape> all;
    for (const auto& [colour, colour_depths] : depths)
        for (const int depth : colour_depths)
            for (const QSize size : sizes)
                for (const bool interlaced : {false, true}) all.push_back({size.width(), size.height(), depth, colour, interlaced});
    return all;
}

QByteArray pixel_stream(const QByteArray& png) {
    QByteArray stream;
    qsizetype at = 8;
    while (png.size() - at >= 12) {
        const qsizetype length = qsizetype{qFromBigEndian<quint32>(png.constData() + at)};
        // IDAT data is joined in file order; other chunks are stepped over by their length plus
        // 12.
        if (png.mid(at + 4, 4) == "IDAT") stream += png.mid(at + 8, length);
        at += length + 12;
    }
    return stream;
}

QByteArray inflated(const QByteArray& stream) {
    z_stream zlib{};
    inflateInit(&zlib);
    QByteArray rows;
    char buffer[65536];
    // zlib's next_in is not const; inflate only reads through it.
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
    zlib.avail_in = uInt(stream.size());
    int status = Z_OK;
    // Each pass refills the 64 KB buffer; any status but Z_OK ends the loop, and only Z_STREAM_END
    // passes the check after it.
    while (status == Z_OK) {
        zlib.next_out = reinterpret_cast<Bytef*>(buffer);
        zlib.avail_out = sizeof buffer;
        status = inflate(&zlib, Z_NO_FLUSH);
        // The buffer's size less what inflate left free is what it wrote this pass.
        rows.append(buffer, qsizetype(sizeof buffer - zlib.avail_out));
    }
    EXPECT_EQ(status, Z_STREAM_END);
    inflateEnd(&zlib);
    return rows;
}

QByteArray with_pixel_stream(const QByteArray& png, const QByteArray& stream) {
    // The signature is kept as it is.
    QByteArray rebuilt = png.left(8);
    qsizetype at = 8;
    bool pixels_written = false;
    while (png.size() - at >= 12) {
        const qsizetype whole = qsizetype{qFromBigEndian<quint32>(png.constData() + at)} + 12;
        if (png.mid(at + 4, 4) != "IDAT") {
            rebuilt += png.mid(at, whole);
        } else if (!pixels_written) {
            rebuilt += png_chunk("IDAT", stream);
            pixels_written = true;
        }
        at += whole;
    }
    return rebuilt;
}

QByteArray zeros_stream(qint64 bytes) {
    constexpr qint64 block = 1024 * 1024;
    z_stream zlib{};
    deflateInit(&zlib, 9);
    const QByteArray zeros(block, '\0');
    QByteArray out(block, '\0');
    // Compressed with a full flush, a block stands alone and can be repeated as it is.
    const auto deflated = [&](qint64 length, int flush) {
        zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        zlib.avail_in = uInt(length);
        zlib.next_out = reinterpret_cast<Bytef*>(out.data());
        zlib.avail_out = uInt(out.size());
        deflate(&zlib, flush);
        return out.left(out.size() - qsizetype(zlib.avail_out));
    };
    QByteArray stream = deflated(0, Z_FULL_FLUSH);   // the zlib header alone
    // Compressed once, appended bytes / block times: 2.5 MiB gives two copies, then the last half
    // MiB is deflated with Z_FINISH.
    const QByteArray whole_block = deflated(block, Z_FULL_FLUSH);
    for (qint64 left = bytes; left >= block; left -= block) stream += whole_block;
    // Z_FINISH ends the stream with a checksum of only the bytes deflate saw, one block and the
    // remainder, which is why it is overwritten below.
    stream += deflated(bytes % block, Z_FINISH);
    deflateEnd(&zlib);
    // The stream's end carries the checksum of the bytes deflate saw; it must be that of them all.
    uLong checksum = adler32(0, nullptr, 0);
    const uLong block_checksum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.constData()), uInt(block));
    // Each repeated block adds its checksum with adler32_combine, then the remainder's, giving
    // that of all `bytes` zeros.
    for (qint64 left = bytes; left >= block; left -= block) checksum = adler32_combine(checksum, block_checksum, block);
    checksum = adler32_combine(checksum, adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.constData()),
                                                 uInt(bytes % block)),
                               bytes % block);
    // The trailer is the stream's last 4 bytes, big-endian.
    qToBigEndian<quint32>(quint32(checksum), stream.data() + stream.size() - 4);
    return stream;
}

namespace {

// A stored block is a final-block bit and type 00, padded to a byte, then the length and its ones'
// complement.
void stored_header(DeflateBits& bits, quint16 length, bool last) {
    bits.put(last ? 1 : 0, 1);
    bits.put(0, 2);
    bits.align();
    bits.put(length, 16);
    bits.put(quint16(~length), 16);
}

}  // namespace

QByteArray stream_after_empty_blocks(qint64 count, EmptyBlock kind, const QByteArray& rows) {
    DeflateBits bits;
    for (qint64 block = 0; block < count; ++block) put_empty_block(bits, kind);
    // A stored block holds at most 65535 bytes, its length being 16 bits; the do-while still
    // writes one final block of length 0 when `rows` is empty.
    constexpr qsizetype most_stored = 65535;
    qsizetype at = 0;
    do {
        const qsizetype length = std::min(most_stored, rows.size() - at);
        // 150000 bytes go as 65535, 65535 and 18930, only the third marked last.
        stored_header(bits, quint16(length), at + length == rows.size());
        bits.append(rows.mid(at, length));
        at += length;
    } while (at < rows.size());
    QByteArray stream = QByteArray::fromHex("7801") + bits.bytes();
    QByteArray checksum(4, '\0');
    // 1 is adler32's starting value, so this is the checksum of `rows` alone; the empty blocks add
    // no bytes.
    qToBigEndian<quint32>(quint32(adler32_z(1, reinterpret_cast<const Bytef*>(rows.constData()), z_size_t(rows.size()))),
                          checksum.data());
    return stream + checksum;
}

QList<QByteArray> chunks_of(const QByteArray& png) {
    QList<QByteArray> chunks;
    for (qsizetype at = 8; png.size() - at >= 12;) {
        // mid stops at the end of the file, so a chunk whose length runs past it comes out short.
        const qsizetype whole = qsizetype{qFromBigEndian<quint32>(png.constData() + at)} + 12;
        chunks << png.mid(at, whole);
        at += whole;
    }
    return chunks;
}

QByteArray with_idat_pieces(const QByteArray& png, qsizetype piece, int empty) {
    const QByteArray stream = pixel_stream(png);
    QByteArray pieces;
    // An empty IDAT is 12 bytes: length 0, type and checksum.
    for (int index = 0; index < empty; ++index) pieces += png_chunk("IDAT", {});
    // A 1000-byte stream in pieces of 300 gives chunks of 300, 300, 300 and 100.
    for (qsizetype at = 0; at < stream.size(); at += piece) pieces += png_chunk("IDAT", stream.mid(at, piece));
    // The file is first rebuilt with one IDAT holding the stream, so that exact chunk can be found
    // and swapped for the pieces while every other chunk keeps its place.
    const QByteArray one = with_pixel_stream(png, stream);
    const QByteArray idat = png_chunk("IDAT", stream);
    QByteArray rebuilt = one;
    rebuilt.replace(one.indexOf(idat), idat.size(), pieces);
    return rebuilt;
}

}  // namespace png_fixtures
