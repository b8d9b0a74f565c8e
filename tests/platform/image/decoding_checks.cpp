#include "decoding_checks.h"

#include "icon_file.h"
#include "pixel_difference.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace png_fixtures {

namespace {

QImage on_perturbed_heap(int byte, const std::function<QImage()>& decode) {
    mallopt(M_PERTURB, byte);
    QImage decoded = decode();
    mallopt(M_PERTURB, 0);
    return decoded;
}

}  // namespace

QImage decoded_alike(const std::function<QImage()>& decode) {
    const QImage decoded = on_perturbed_heap(0x55, decode), again = on_perturbed_heap(0xaa, decode);
    EXPECT_EQ(decoded, again) << "pixels left to what the heap held: " << pixel_difference(decoded, again);
    return decoded;
}

QImage first_icon_image(const QByteArray& ico) {
    const QList<QImage> images = platform::icon_images(ico);
    return images.isEmpty() ? QImage() : images.front();
}

}  // namespace png_fixtures
