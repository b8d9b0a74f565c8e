#pragma once
// What the pixel tests of the picture and icon readers share: decoding on heaps filled differently,
// so that pixels a decoder leaves unwritten show, and the first image of an icon file.

#include <QByteArray>
#include <QImage>

#include <functional>

namespace png_fixtures {

// What `decode()` gives, decoded twice: once with every block malloc hands out filled with 0xaa and
// every freed one with 0x55, once the other way round (glibc's M_PERTURB). A failure is added when
// the two decodings differ; the heap is left unperturbed.
QImage decoded_alike(const std::function<QImage()>& decode);

// The first image platform::icon_images gives of the file; a null image for none.
QImage first_icon_image(const QByteArray& ico);

}  // namespace png_fixtures
