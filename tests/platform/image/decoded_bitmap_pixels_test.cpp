// A bitmap image of an icon of every depth icons hold, its header claiming no colours, fewer than
// the depth indexes, exactly as many, more or 2^31, draws the pixels its bytes give, or is refused
// where they give none, and draws them alike however the heap was filled before.

#include "decoding_checks.h"
#include "icon_bitmap_fixtures.h"
#include "icon_directory.h"
#include "pixel_difference.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace png_fixtures;

struct BitmapCase {
    BitmapShape shape;
    bool drawn;   // else refused
};

[[maybe_unused]] void PrintTo(const BitmapCase& c, std::ostream* out);

std::string name_of(const BitmapCase& c) {
    return std::to_string(c.shape.bits) + "bits_claiming" + std::to_string(c.shape.colours_used) + "_holding" +
           std::to_string(c.shape.palette_entries) + (c.shape.stray_index ? "_stray" : "");
}

void PrintTo(const BitmapCase& c, std::ostream* out) { *out << name_of(c); }

constexpr quint32 two_to_31 = 1u << 31;
constexpr bool drawn = true, refused = false;

// Each claim holds the palette it claims, but 2^31, which holds the depth's. Above 8 bits a pixel
// the depth indexes no colours: every claim is more.
const BitmapCase cases[] = {
    {{1, 0, 2, false}, drawn},
    {{1, 1, 1, false}, refused},   // one colour: Qt's decoder takes none
    {{1, 2, 2, false}, drawn},
    {{1, 3, 3, false}, refused},
    {{1, two_to_31, 2, false}, refused},
    {{4, 0, 16, false}, drawn},
    {{4, 8, 8, false}, drawn},
    {{4, 8, 8, true}, refused},   // an index the palette does not hold
    {{4, 16, 16, false}, drawn},
    {{4, 17, 17, false}, refused},
    {{4, two_to_31, 16, false}, refused},
    {{8, 0, 256, false}, drawn},
    {{8, 128, 128, false}, drawn},
    {{8, 128, 128, true}, refused},
    {{8, 256, 256, false}, drawn},
    {{8, 257, 257, false}, refused},
    {{8, two_to_31, 256, false}, refused},
    {{24, 0, 0, false}, drawn},
    {{24, 1, 1, false}, refused},
    {{24, 16, 0, false}, refused},
    {{24, two_to_31, 0, false}, refused},
    {{32, 0, 0, false}, drawn},
    {{32, 1, 1, false}, refused},
    {{32, 16, 0, false}, refused},
    {{32, two_to_31, 0, false}, refused},
};

class DecodedBitmapPixels : public testing::TestWithParam<BitmapCase> {};

// 13 × 9 pixels: every row is padded. Compared premultiplied, as they are drawn.
TEST_P(DecodedBitmapPixels, AreThoseItsBytesGiveOrNone) {
    const QSize size{13, 9};
    const BitmapShape& shape = GetParam().shape;
    const QByteArray bitmap = icon_bitmap(size, shape);
    const QByteArray ico = platform::icon_file_of({{size, shape.bits, false, bitmap}});
    const QImage decoded = decoded_alike([&] { return first_icon_image(ico); });
    if (!GetParam().drawn) {
        EXPECT_TRUE(decoded.isNull()) << "refused";
        return;
    }
    const QImage expected = icon_bitmap_pixels(bitmap);
    ASSERT_FALSE(expected.isNull()) << "the bytes give pixels";
    ASSERT_FALSE(decoded.isNull());
    const QImage::Format drawn_format = QImage::Format_ARGB32_Premultiplied;
    EXPECT_EQ(pixel_difference(decoded.convertToFormat(drawn_format), expected.convertToFormat(drawn_format)), "")
        << "decoded as " << decoded.format();
}

INSTANTIATE_TEST_SUITE_P(EveryDepthAndClaim, DecodedBitmapPixels, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<BitmapCase>& info) { return name_of(info.param); });

}  // namespace
