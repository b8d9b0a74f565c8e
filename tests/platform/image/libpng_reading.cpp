#include "libpng_reading.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace png_fixtures {

namespace {

struct Source {
    const QByteArray& png;
    qsizetype at = 0;
};

// A file with a chunk libpng ignores is read as it is; the warning says nothing the test checks.
void ignore_warning(png_structp, png_const_charp) {}

void read_from_source(png_structp reader, png_bytep data, png_size_t length) {
    Source& source = *static_cast<Source*>(png_get_io_ptr(reader));
    if (qsizetype(length) > source.png.size() - source.at) png_error(reader, "read past the end of the file");
    std::memcpy(data, source.png.constData() + source.at, length);
    source.at += qsizetype(length);
}

// Reads the file's pixels into `image` as RGBA at its own depth; false when libpng refuses it.
// Only the caller's objects are changed, so that a long jump out of libpng leaves none half made.
bool read_rgba(png_structp reader, png_infop info, QImage& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(reader))) return false;
    png_read_info(reader, info);
    const bool deep = png_get_bit_depth(reader, info) == 16;
    png_set_expand(reader);
    png_set_tRNS_to_alpha(reader);
    png_set_gray_to_rgb(reader);
    png_set_add_alpha(reader, deep ? 0xffff : 0xff, PNG_FILLER_AFTER);
    if (deep && QSysInfo::ByteOrder == QSysInfo::LittleEndian) png_set_swap(reader);
    png_set_interlace_handling(reader);
    png_read_update_info(reader, info);
    image = QImage(int(png_get_image_width(reader, info)), int(png_get_image_height(reader, info)),
                   deep ? QImage::Format_RGBA64 : QImage::Format_RGBA8888);
    for (int y = 0; y < image.height(); ++y) rows.push_back(image.scanLine(y));
    png_read_image(reader, rows.data());
    png_read_end(reader, nullptr);
    return true;
}

}  // namespace

QImage libpng_rgba(const QByteArray& png) {
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignore_warning);
    png_infop info = png_create_info_struct(reader);
    Source source{png};
    png_set_read_fn(reader, &source, read_from_source);
    QImage image;
    std::vector<png_bytep> rows;
    const bool read = read_rgba(reader, info, image, rows);
    png_destroy_read_struct(&reader, &info, nullptr);
    return read ? image : QImage();
}

}  // namespace png_fixtures
