#pragma once
// A valid picture of a kind common tools write: 16 bits a channel of RGB, one colour of which a
// tRNS chunk makes transparent.

#include <QColor>
#include <QSize>
#include <QString>

namespace bench {

// The colour the tRNS chunk names, which fills the picture around its rectangle, and the
// rectangle's colour, both of 16 bits a channel.
inline const QColor deep_rgb_key_colour = QColor::fromRgba64(0xFFFF, 0xFFFF, 0xFFFF);
inline const QColor deep_rgb_key_rectangle = QColor::fromRgba64(0x0000, 0x4E20, 0xC350);

// A 16-bit RGB PNG of `size`, as Qt writes one, with a tRNS chunk after its header that keys
// deep_rgb_key_colour: the rectangle inset by a quarter of each side is opaque, the rest
// transparent.
void write_deep_rgb_key(const QString& path, QSize size);

}  // namespace bench
