#include "image/png_writer.h"

#include "file_replacement.h"

#include <png.h>

#include <new>
#include <stdexcept>

namespace platform {

namespace {

[[noreturn]] void png_failed(png_structp png, png_const_charp message) {
    // Leaves libpng through its own error jump; the caller turns it into an exception.
    (void)message;
    png_longjmp(png, 1);
}

// libpng's output: the bytes go to the end of the QByteArray. A buffer that cannot grow is
// reported to libpng, as no exception may pass through its C frames.
void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bool grown = true;
    try {
        bytes->append(reinterpret_cast<const char*>(data), qsizetype(length));
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    if (!grown) png_error(png, "out of memory");
}

void no_flush(png_structp) {}

// Encodes the rows with libpng into `bytes`; false when libpng reported an error. Kept free of
// C++ objects with destructors, as libpng leaves by longjmp on an error.
bool encode_rows(QByteArray* bytes, const QImage& picture) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_failed, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, bytes, append_bytes, no_flush);
    // Pictures of text on white: filters gain nothing worth their time, and the fastest deflate
    // level still shrinks the white runs to almost nothing.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    const bool alpha = picture.hasAlphaChannel();
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, png_uint_32(picture.dotsPerMeterX()), png_uint_32(picture.dotsPerMeterY()),
                     PNG_RESOLUTION_METER);
    png_write_info(png, info);
    // Qt's 32-bit pixels lie in memory as B, G, R, A on little-endian machines and A, R, G, B on
    // big-endian ones.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        if (alpha) png_set_swap_alpha(png);
        else png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < picture.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(picture.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void write_png_quickly(const QImage& picture, const QString& path) {
    const QImage pixels = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32)
                                                    : picture.convertToFormat(QImage::Format_RGB32);
    const auto failed = [&](const QString& reason) {
        return std::runtime_error((QStringLiteral("无法写入 ") + path + QStringLiteral("：") + reason).toStdString());
    };
    QByteArray bytes;
    if (pixels.isNull() || !encode_rows(&bytes, pixels)) throw failed(QStringLiteral("内存不足"));
    try {
        replace_file(path, bytes);
    } catch (const FileError& error) {
        throw failed(error.reason());
    }
}

}  // namespace platform
