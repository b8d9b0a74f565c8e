#include "chunk_floods.h"

#include "png_file_writer.h"
#include "written_file.h"
#include "zero_stream.h"

namespace bench {

namespace {

void write_with_empty_chunks(const QString& path, const PngShape& shape, const char* type, qint64 count) {
    write_file(path, [&](QIODevice& file) {
        write_png_file(file, shape, ZeroStream(image_data_bytes(shape)), [&](PngChunks& png) { png.empty_chunks(type, count); });
    });
}

}  // namespace

void write_zero_length_chunks(const QString& path, const char* type, qint64 count) {
    write_with_empty_chunks(path, PngShape{{16, 16}}, type, count);
}

void write_zero_length_idats(const QString& path, qint64 count, QSize size) {
    write_with_empty_chunks(path, PngShape{size}, "IDAT", count);
}

qint64 write_one_byte_idats(const QString& path, qint64 file_bytes, QSize size) {
    const PngShape shape{size};
    const IdatChunking one_byte{1};
    const ZeroStream pixels = ZeroStream::filling(file_bytes, image_data_bytes(shape), EmptyBlockKind::stored,
                                                  [&](qint64 stream_bytes) { return png_file_bytes(stream_bytes, one_byte); });
    write_file(path, [&](QIODevice& file) { write_png_file(file, shape, pixels, {}, one_byte); });
    return pixels.size();
}

}  // namespace bench
