#pragma once
// A bitmap image of an icon file: a 40-byte info header, a palette for 8 bits a pixel or fewer,
// the pixels bottom up and the one-bit mask, without the file header a bitmap file begins with.

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <optional>

namespace platform {

// The size the info header gives: its height counts the mask's rows too, so it is halved. nullopt
// without an info header.
std::optional<QSize> icon_bitmap_size(QByteArrayView image);

// Whether the image is a bitmap of a kind icons hold, and its palette, pixels and mask all lie in
// `image`: one plane of 1, 4, 8, 24 or 32 bits a pixel, uncompressed, sides of 1 to 256. Its header
// may claim no more colours than the depth indexes (none above 8 bits a pixel, where a palette
// would stand before the pixels unread), and each pixel must index a colour the palette holds.
bool is_whole_icon_bitmap(QByteArrayView image);

// The image Qt's icon decoder gave for a whole bitmap, with the bitmap's mask made see-through at
// 24 bits a pixel too, where that decoder leaves the mask out. Other depths and a null image are
// kept as they are.
QImage with_icon_bitmap_mask(QImage decoded, QByteArrayView image);

}  // namespace platform
