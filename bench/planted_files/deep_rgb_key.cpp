#include "deep_rgb_key.h"

#include "byte_order.h"
#include "png_file_writer.h"
#include "qt_written.h"
#include "written_file.h"

#include "png_header.h"

#include <QImage>
#include <QPainter>

#include <stdexcept>

namespace bench {

namespace {

constexpr qsizetype header_end = 8 + 12 + 13;   // the signature and IHDR

QImage keyed_picture(QSize size) {
    QImage picture(size, QImage::Format_RGBX64);
    picture.fill(deep_rgb_key_colour);
    QPainter(&picture).fillRect(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2), deep_rgb_key_rectangle);
    return picture;
}

QByteArray colour_key(const QColor& colour) {
    const QRgba64 deep = colour.rgba64();
    return big_endian(deep.red()) + big_endian(deep.green()) + big_endian(deep.blue());
}

}  // namespace

void write_deep_rgb_key(const QString& path, QSize size) {
    const QByteArray png = written_by_qt(keyed_picture(size), "png");
    const std::optional<platform::PngHeader> header = platform::png_header(png);
    if (!header || header->bit_depth != 16 || header->colour_type != int(PngColour::rgb))
        throw std::runtime_error("Qt wrote no 16-bit RGB PNG");
    write_file(path, png.first(header_end) + png_chunk("tRNS", colour_key(deep_rgb_key_colour)) + png.sliced(header_end));
}

}  // namespace bench
