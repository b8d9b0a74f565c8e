#pragma once
// Where two images of the same format differ, told in a test's failure message.

#include <QImage>

#include <string>

namespace png_fixtures {

// "" when the images have the same size and pixels; otherwise their sizes, or the first pixel that
// differs with both colours at 16 bits a channel, and how many pixels differ. Pixels both see-through
// are alike whatever colour they keep, for they draw nothing.
std::string pixel_difference(const QImage& decoded, const QImage& expected);

}  // namespace png_fixtures
