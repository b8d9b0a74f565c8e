/*
 * Builds the directory at the head of an .ico file and writes a whole icon file of one PNG image
 * around a callback that writes the PNG itself. The directory is a 6-byte header followed by one
 * 16-byte entry per image. Offsets and lengths are taken as given, so the images can be streamed
 * after it.
 */
#include "icon_file_writer.h"

#include "byte_order.h"
#include "written_file.h"

#include <stdexcept>

namespace bench {

namespace {

// The .ico entry holds each side in one byte, so any side of 256 or more becomes 0: 48 gives 48,
// while 256 and 300 both give 0.
char side_byte(int side) { return char(side >= 256 ? 0 : side); }

}  // namespace

QByteArray icon_directory_of(const std::vector<IconEntry>& entries) {
    // Reserved 0, type 1 for an icon, then the entry count, cut to 16 bits.
    QByteArray directory = little_endian(quint16(0)) + little_endian(quint16(1)) + little_endian(quint16(entries.size()));
    for (const IconEntry& entry : entries) {
        directory += side_byte(entry.size.width());
        directory += side_byte(entry.size.height());
        directory += little_endian(quint16(0));   // no palette count, reserved
        directory += little_endian(quint16(1));   // planes
        directory += little_endian(quint16(entry.bits));
        directory += little_endian(quint32(entry.length));
        directory += little_endian(quint32(entry.offset));
    }
    return directory;
}

void write_png_icon(QIODevice& device, QSize size, qint64 png_bytes, const std::function<void(QIODevice&)>& write_png) {
    // The single image starts at icon_directory_bytes(1), 6 + 16 = 22, right after the directory.
    put_bytes(device, icon_directory_of({{size, 32, icon_directory_bytes(1), png_bytes}}));
    const qint64 start = device.pos();
    write_png(device);
    // Compares the bytes `write_png` actually wrote with the length already put in the entry.
    if (device.pos() - start != png_bytes) throw std::logic_error("the icon's PNG image is not as long as its entry says");
}

}  // namespace bench
