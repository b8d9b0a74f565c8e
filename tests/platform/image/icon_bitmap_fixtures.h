#pragma once
// Bitmap images of icon files for the readers' tests, written byte by byte, and a small reference
// decoder that gives the pixels a bitmap's bytes stand for.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace png_fixtures {

struct BitmapShape {
    int bits;               // bits a pixel
    quint32 colours_used;   // as the info header claims them; 0 for all the depth indexes
    int palette_entries;    // the palette's entries the image holds
    bool stray_index;       // one pixel indexes the entry after the palette's last
};

// A bitmap of the shape: the info header, the palette, the pixels bottom up and the AND mask. Up
// to 8 bits a pixel the pixels index every entry of the palette (or of the depth's, when it holds
// more), above the pixel bytes and everywhere the mask bytes are a pattern of every value.
QByteArray icon_bitmap(QSize size, const BitmapShape& shape);

// The pixels a bitmap's bytes give, as Format_ARGB32: rows bottom up, up to 8 bits a pixel an index
// into the palette the header claims, 24 bits blue, green and red; below 32 bits a pixel the AND
// mask's set bits see-through, at 32 the pixel's own alpha. A null image where the bytes give no
// pixels: the header claims more colours than the depth indexes, a pixel indexes no entry of the
// palette, or the bitmap is cut short.
QImage icon_bitmap_pixels(const QByteArray& bitmap);

}  // namespace png_fixtures
