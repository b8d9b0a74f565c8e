// A PNG of every colour type and depth, interlaced or not, bare or with a tRNS, gAMA or sRGB chunk,
// draws the pixels libpng reads from it, as a picture and as an image inside an icon, and draws
// them alike however the heap was filled before: no pixel is left to what memory held.

#include "decoding_checks.h"
#include "icon_directory.h"
#include "libpng_reading.h"
#include "picture_file.h"
#include "pixel_difference.h"
#include "png_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace png_fixtures;

struct PngCase {
    PngShape shape;
    PngExtra extra;
};

[[maybe_unused]] void PrintTo(const PngCase& c, std::ostream* out);

std::string name_of(const PngCase& c) {
    static const char* const colours[] = {"grey", "", "rgb", "palette", "greyalpha", "", "rgba"};
    static const char* const extras[] = {"bare", "trns", "gama", "srgb"};
    return std::string(colours[c.shape.colour_type]) + std::to_string(c.shape.bit_depth) +
           (c.shape.interlaced ? "_adam7_" : "_") + extras[int(c.extra)] + '_' + std::to_string(c.shape.width) + 'x' +
           std::to_string(c.shape.height);
}

void PrintTo(const PngCase& c, std::ostream* out) { *out << name_of(c); }

// Every depth of every colour type, at a size whose rows end inside a byte and one where most of
// the seven passes are empty.
std::vector<PngCase> cases() {
    std::vector<PngCase> all;
    for (const PngShape& shape : shapes_of_every_depth({{13, 9}, {3, 2}}))
        for (const PngExtra extra : {PngExtra::none, PngExtra::transparency, PngExtra::gamma, PngExtra::srgb})
            all.push_back({shape, extra});
    return all;
}

class DecodedPngPixels : public testing::TestWithParam<PngCase> {};

// Compared at the file's depth: a 16-bit file at 16 bits a channel, any other at 8. Pixels both
// see-through are alike whatever colour they keep.

TEST_P(DecodedPngPixels, AreLibpngsOwnAsAPictureAndInsideAnIcon) {
    const PngShape& shape = GetParam().shape;
    const QByteArray png = libpng_picture(shape, GetParam().extra);
    const QImage expected = libpng_rgba(png);
    ASSERT_EQ(expected.size(), QSize(shape.width, shape.height)) << "libpng reads the file";
    const QByteArray ico = platform::icon_file_of({{expected.size(), 32, true, png}});
    const std::pair<const char*, std::function<QImage()>> readers[] = {
        {"picture", [&] { return platform::decode_picture(png, platform::max_picture_size).image; }},
        {"icon", [&] { return first_icon_image(ico); }},
    };
    for (const auto& [reader, decode] : readers) {
        SCOPED_TRACE(reader);
        const QImage decoded = decoded_alike(decode);
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(pixel_difference(decoded.convertToFormat(expected.format()), expected), "") << "decoded as " << decoded.format();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, DecodedPngPixels, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<PngCase>& info) { return name_of(info.param); });

}  // namespace
