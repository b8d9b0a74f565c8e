#pragma once
// A PNG of 16-bit colour with a tRNS colour key is decoded with libpng rather than Qt's decoder:
// Qt's makes the picture an RGBA64 image but has libpng hand it rows of 48 bits a pixel, so that a
// quarter of every row keeps what the heap held. Here the key's pixels become see-through and the
// picture gets the format, colour space and pixel density Qt gives a picture of that shape.

#include <QByteArrayView>
#include <QImage>

#include <optional>

namespace platform {

// nullopt unless the screened `png` is a 16-bit colour picture with a tRNS chunk libpng takes,
// for Qt's decoder to decode; else the picture as Format_RGBA64, null when libpng finds it broken.
std::optional<QImage> decoded_colour_keyed_png(QByteArrayView png);

}  // namespace platform
