#pragma once
// The header of a PNG file: its IHDR chunk, which must come first, and what follows from it alone,
// the bytes its pixel rows take once inflated.

#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace platform {

// The first eight bytes of every PNG file.
inline constexpr QByteArrayView png_signature("\x89PNG\r\n\x1a\n", 8);

struct PngHeader {
    quint32 width = 0;
    quint32 height = 0;
    quint8 bit_depth = 0;
    quint8 colour_type = 0;
    bool interlaced = false;   // Adam7

    // The size, with a side beyond an int's range read as the largest int.
    QSize size() const;
};

// The header of `file`: nullopt unless the file begins with the signature and an IHDR chunk of 13
// bytes whose sides are not 0 and whose bit depth, colour type and methods are ones PNG defines.
std::optional<PngHeader> png_header(QByteArrayView file);

// The bytes the picture's rows take inflated, each row with its filter byte; for an interlaced
// picture the rows of the seven passes, an empty pass taking none. Held at the largest qint64.
qint64 inflated_row_bytes(const PngHeader& header);

// The rows the picture's pixel data hold: its height, or for an interlaced picture the rows of the
// seven passes, an empty pass holding none.
qint64 inflated_row_count(const PngHeader& header);

}  // namespace platform
