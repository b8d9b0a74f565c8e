#include "other_pictures.h"

#include "byte_order.h"
#include "qt_written.h"
#include "repeated_bytes.h"
#include "written_file.h"

#include "icon_directory.h"

#include <QImage>

#include <stdexcept>
#include <string>

namespace bench {

namespace {

const QByteArrayView start_of_scan("\xFF\xDA", 2);
const QByteArrayView end_of_image("\xFF\xD9", 2);
constexpr qsizetype bitmap_bit_count_at = 14;   // in a bitmap's info header
constexpr QSize claiming_bitmap_size{32, 32};
constexpr int claiming_bitmap_bits = 4;
constexpr quint32 claimed_colours = quint32{1} << 31;
constexpr QRgb claiming_bitmap_colour = 0xFF0078D7;   // the palette's entry 1, which every pixel is

QImage one_colour(QSize size, QImage::Format format, QColor colour) {
    QImage picture(size, format);
    picture.fill(colour);
    return picture;
}

// Rows of `bits` a pixel, each padded to four bytes, every pixel the same byte pattern.
QByteArray bitmap_rows(QSize size, int bits, char pattern) {
    return QByteArray(qsizetype((size.width() * bits + 31) / 32 * 4 * size.height()), pattern);
}

// A 4-bit bitmap without its file header: an info header that claims `claimed_colours` colours
// used, 16 palette entries, pixels of entry 1 and an opaque mask.
QByteArray colour_claiming_bitmap() {
    const QSize size = claiming_bitmap_size;
    const QByteArray pixels = bitmap_rows(size, claiming_bitmap_bits, '\x11');
    const QByteArray mask = bitmap_rows(size, 1, '\0');
    QByteArray bitmap = little_endian(quint32(40)) + little_endian(qint32(size.width())) +
                        little_endian(qint32(2 * size.height()));   // the mask's rows counted in
    bitmap += little_endian(quint16(1)) + little_endian(quint16(claiming_bitmap_bits));
    bitmap += little_endian(quint32(0)) + little_endian(quint32(pixels.size() + mask.size()));   // uncompressed
    bitmap += little_endian(qint32(0)) + little_endian(qint32(0));                             // no density
    bitmap += little_endian(claimed_colours) + little_endian(quint32(0));                      // used, important
    for (int entry = 0; entry < 16; ++entry)   // blue, green, red, unused
        bitmap += little_endian(quint32(entry == 1 ? claiming_bitmap_colour & 0xFFFFFF : quint32(entry * 0x111111)));
    return bitmap + pixels + mask;
}

}  // namespace

qint64 write_repeated_scan_jpeg(const QString& path, QSize size, qint64 file_bytes) {
    const QByteArray jpeg = written_by_qt(one_colour(size, QImage::Format_RGB32, Qt::gray), "jpeg", true);
    const qsizetype last_scan = jpeg.lastIndexOf(start_of_scan);
    if (last_scan < 0 || !jpeg.endsWith(end_of_image)) throw std::runtime_error("Qt wrote no progressive JPEG");
    const QByteArrayView head = QByteArrayView(jpeg).first(jpeg.size() - end_of_image.size());
    const QByteArrayView scan = head.sliced(last_scan);
    const qint64 repeats = (file_bytes - jpeg.size()) / scan.size();
    if (repeats < 1)
        throw std::invalid_argument("the JPEG takes " + std::to_string(jpeg.size()) + " bytes, no room to repeat its last scan");
    write_file(path, [&](QIODevice& file) {
        put_bytes(file, head);
        put_copies(scan, repeats, [&](QByteArrayView copies) { put_bytes(file, copies); });
        put_bytes(file, end_of_image);
    });
    return repeats;
}

void write_wide_screen_gif(const QString& path, QSize screen) {
    QByteArray gif("GIF89a");
    gif += little_endian(quint16(screen.width())) + little_endian(quint16(screen.height()));
    gif += QByteArray(3, '\0');   // no global colour table, background colour, aspect ratio
    gif += ',';                   // a frame: at (0, 0), 1 × 1, with a local colour table of 2 colours
    gif += little_endian(quint16(0)) + little_endian(quint16(0)) + little_endian(quint16(1)) + little_endian(quint16(1));
    gif += '\x80';
    gif += QByteArray("\0\0\0\xFF\xFF\xFF", 6);
    gif += '\x02';                            // LZW codes of 3 bits
    gif += QByteArray("\x02\x44\x01\0", 4);   // one sub-block: clear, colour 0, end; no more blocks
    gif += ';';
    write_file(path, gif);
}

void write_broken_deeper_icon_entry(const QString& path) {
    const QByteArray qt_icon = written_by_qt(one_colour({48, 48}, QImage::Format_ARGB32, QColor(0, 120, 215)), "ico");
    const std::optional<std::vector<platform::IconImage>> directory = platform::icon_directory(qt_icon);
    if (!directory || directory->size() != 1 || directory->front().png || directory->front().bits != 32)
        throw std::runtime_error("Qt wrote no icon of one 32-bit bitmap");
    const platform::IconImage& good = directory->front();
    QByteArray broken = good.bytes.toByteArray();
    qToLittleEndian<quint16>(64, broken.data() + bitmap_bit_count_at);
    write_file(path, platform::icon_file_of({{good.size, 64, false, broken}, good}));
}

void write_bitmap_colour_claim(const QString& path) {
    write_file(path, platform::icon_file_of({{claiming_bitmap_size, claiming_bitmap_bits, false, colour_claiming_bitmap()}}));
}

}  // namespace bench
