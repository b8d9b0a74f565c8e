#pragma once
// libpng's own reading of a PNG file, for comparing a decoder's pixels with: every shape expanded to
// red, green, blue and alpha, a palette looked up, grey repeated, a tRNS key or a palette's alphas
// read as alpha and an opaque alpha added where the file has none. No gamma is applied.

#include <QByteArray>
#include <QImage>

namespace png_fixtures {

// The file's pixels at its own depth: Format_RGBA64 for 16 bits a sample, Format_RGBA8888 for 8
// bits or fewer. A null image when libpng refuses the file.
QImage libpng_rgba(const QByteArray& png);

}  // namespace png_fixtures
