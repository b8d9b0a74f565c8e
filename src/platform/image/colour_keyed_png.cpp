#include "colour_keyed_png.h"

#include "png_header.h"

#include <QColorSpace>
#include <QSysInfo>

#include <png.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {

struct PngSource {
    QByteArrayView png;
    qsizetype at = 0;
};

void read_from_source(png_structp reader, png_bytep data, size_t length) {
    PngSource& source = *static_cast<PngSource*>(png_get_io_ptr(reader));
    if (qsizetype(length) > source.png.size() - source.at) png_error(reader, "the file ends early");
    std::memcpy(data, source.png.data() + source.at, length);
    source.at += qsizetype(length);
}

// Warnings are for chunks libpng leaves out, as Qt's decoder leaves them out.
void ignore_warning(png_structp, png_const_charp) {}

// A broken picture reads as unreadable, unprinted.
[[noreturn]] void stop_reading(png_structp reader, png_const_charp) { png_longjmp(reader, 1); }

// The colour space Qt's decoder gives a picture of these chunks: sRGB, else the gAMA chunk's
// transfer function with the primaries of cHRM or of sRGB; none without either.
QColorSpace colour_space_of(png_structp reader, png_infop info) {
    if (png_get_valid(reader, info, PNG_INFO_sRGB)) return QColorSpace::SRgb;
    double file_gamma = 0;
    if (!png_get_gAMA(reader, info, &file_gamma) || file_gamma <= 0) return {};
    const float gamma = 1.0f / float(file_gamma);
    double white_x, white_y, red_x, red_y, green_x, green_y, blue_x, blue_y;
    if (!png_get_cHRM(reader, info, &white_x, &white_y, &red_x, &red_y, &green_x, &green_y, &blue_x, &blue_y))
        return QColorSpace(QColorSpace::Primaries::SRgb, gamma);
    return QColorSpace({white_x, white_y}, {red_x, red_y}, {green_x, green_y}, {blue_x, blue_y},
                       QColorSpace::TransferFunction::Gamma, gamma);
}

void take_pixel_density(png_structp reader, png_infop info, QImage& image) {
    png_uint_32 x = 0, y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    if (!png_get_pHYs(reader, info, &x, &y, &unit) || unit != PNG_RESOLUTION_METER) return;
    image.setDotsPerMeterX(int(x));
    image.setDotsPerMeterY(int(y));
}

enum class Reading { other_shape, decoded, broken };

// Decodes into `image` through `rows`, which the caller holds: a long jump out of libpng leaves
// behind no object of this frame half made.
Reading read_keyed(png_structp reader, png_infop info, QImage& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(reader))) return Reading::broken;
    png_read_info(reader, info);
    if (!png_get_valid(reader, info, PNG_INFO_tRNS)) return Reading::other_shape;
    png_set_tRNS_to_alpha(reader);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) png_set_swap(reader);
    png_set_interlace_handling(reader);
    png_read_update_info(reader, info);
    image = QImage(int(png_get_image_width(reader, info)), int(png_get_image_height(reader, info)), QImage::Format_RGBA64);
    if (image.isNull()) return Reading::broken;
    for (int y = 0; y < image.height(); ++y) rows.push_back(image.scanLine(y));
    png_read_image(reader, rows.data());
    png_read_end(reader, nullptr);
    image.setColorSpace(colour_space_of(reader, info));
    take_pixel_density(reader, info, image);
    return Reading::decoded;
}

}  // namespace

std::optional<QImage> decoded_colour_keyed_png(QByteArrayView png) {
    const std::optional<PngHeader> header = png_header(png);
    if (!header || header->colour_type != PNG_COLOR_TYPE_RGB || header->bit_depth != 16) return std::nullopt;
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop_reading, ignore_warning);
    if (!reader) return QImage();
    png_infop info = png_create_info_struct(reader);
    PngSource source{png};
    png_set_read_fn(reader, &source, read_from_source);
    QImage image;
    std::vector<png_bytep> rows;
    const Reading reading = info ? read_keyed(reader, info, image, rows) : Reading::broken;
    png_destroy_read_struct(&reader, info ? &info : nullptr, nullptr);
    if (reading == Reading::other_shape) return std::nullopt;
    return reading == Reading::decoded ? image : QImage();
}

}  // namespace platform
