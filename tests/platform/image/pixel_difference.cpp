/*
 * Turns a comparison of two images into a failure message: an empty string when they match, else
 * the two sizes or the first differing pixel and a count. Both images are read through pixelColor
 * at 16 bits a channel, so their formats need not be the same for the comparison to run.
 */
#include "pixel_difference.h"

#include <sstream>

namespace png_fixtures {

namespace {

// Channels print in hex so that 16-bit values read as four digits; std::dec is restored so the
// pixel counts that follow print in decimal.
void print_colour(std::ostream& out, QRgba64 colour) {
    out << std::hex << colour.red() << ' ' << colour.green() << ' ' << colour.blue() << ' ' << colour.alpha() << std::dec;
}

}  // namespace

std::string pixel_difference(const QImage& decoded, const QImage& expected) {
    std::ostringstream out;
    if (decoded.size() != expected.size()) {
        out << decoded.width() << " x " << decoded.height() << " decoded, " << expected.width() << " x " << expected.height()
            << " expected";
        return out.str();
    }
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgba64 got = decoded.pixelColor(x, y).rgba64(), want = expected.pixelColor(x, y).rgba64();
            if (got == want || (got.alpha() == 0 && want.alpha() == 0)) continue;
            // Only the first differing pixel is described, but every one is counted, so the count
            // comes after the loops finish.
            if (differing++ == 0) {
                out << "at (" << x << ", " << y << ") decoded ";
                print_colour(out, got);
                out << ", expected ";
                print_colour(out, want);
            }
        }
    }
    if (differing != 0) out << "; " << differing << " of " << expected.width() * expected.height() << " pixels differ";
    return out.str();
}

}  // namespace png_fixtures
