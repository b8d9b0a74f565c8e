// Feeds the picture readers arbitrary bytes, as a deployment's picture and icon files may hold.
// The first byte picks the reader: 0, the PNG chunk screening on the rest after a PNG signature;
// 1, a picture within the resources pane's bound; 2, a picture within the largest bound; 3, an
// icon file. A crash, a sanitizer report, a hang (libFuzzer's -timeout), a broken promise of what a
// reader returns, a reading that holds more heap at once than its bound allows and one that
// inflates more than the rows of the pictures it may decode all count as crashes.
#include "allocation_peak.h"
#include "icon_file.h"
#include "inflation_count.h"
#include "picture_file.h"
#include "png_header.h"
#include "png_screening.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {

using platform::png_signature;
constexpr std::size_t megabyte = 1024 * 1024;

void require(bool promise) {
    if (!promise) std::abort();
}

// Written out here rather than taken from the screening, which this fuzzer checks.
bool draws(QByteArrayView type) {
    for (const char* kept : {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "sRGB", "gAMA", "cHRM", "pHYs"})
        if (type == kept) return true;
    return false;
}

// Every whole chunk that a length without sign walks through is one that draws, and none follows
// IEND.
bool holds_only_drawing_chunks(const QByteArray& png) {
    qsizetype at = png_signature.size();
    bool ended = false;
    while (png.size() - at >= 12) {
        const qint64 chunk = qint64{qFromBigEndian<quint32>(png.constData() + at)} + 12;
        if (chunk > png.size() - at) break;
        const QByteArrayView type(png.constData() + at + 4, 4);
        if (ended || !draws(type)) return false;
        ended = type == "IEND";
        at += chunk;
    }
    return true;
}

void screen_chunks(QByteArrayView rest) {
    const QByteArray png = png_signature.toByteArray() + rest.toByteArray();
    const std::optional<QByteArray> screened = platform::chunks_that_draw(png);
    if (!screened) return;
    require(screened->size() <= png.size() && screened->startsWith(png_signature) && holds_only_drawing_chunks(*screened));
    require(platform::chunks_that_draw(*screened) == screened);
}

// The most bytes the rows of any picture within `bound` take inflated: 16 bits a channel of four
// channels, and a filter byte a row of each of the seven passes of an interlaced one, which hold
// fewer than twice the rows and seven more.
std::uint64_t most_row_bytes(QSize bound) {
    const std::uint64_t width = std::uint64_t(bound.width()), height = std::uint64_t(bound.height());
    return 8 * width * height + 2 * height + 7;
}

// Heap a reading of `pictures` pictures within `bound` may take at once: their pixels at 64 bits
// twice over (decoded and converted), the input three times, and 16 MB for the decoders' own tables.
std::size_t heap_bound(QSize bound, int pictures, std::size_t input) {
    const std::size_t pixels = std::size_t(bound.width()) * std::size_t(bound.height());
    return std::size_t(pictures) * pixels * 8 * 2 + 3 * input + 16 * megabyte;
}

bool within(QSize size, QSize bound) {
    return size.width() <= bound.width() && size.height() <= bound.height();
}

void decode(QByteArrayView rest, QSize bound) {
    const platform::PictureRead read = platform::decode_picture(rest, bound);
    require((read.status == platform::RegularFileStatus::ok) == !read.image.isNull());
    if (read.image.isNull()) return;
    require(within(read.image.size(), bound));
    require(read.image.textKeys().isEmpty());
}

void read_icon_file(QByteArrayView rest) {
    const QList<QImage> images = platform::icon_images(rest.toByteArray());
    require(images.size() <= platform::max_icon_images);
    for (const QImage& image : images) {
        require(within(image.size(), platform::max_icon_image_size));
        // Qt's icon decoder notes the depth of a bitmap image; no other note is read.
        require(image.textKeys().isEmpty() || image.textKeys() == QStringList{"_q_icoOrigDepth"});
    }
}

struct Bounds {
    std::size_t heap;
    std::uint64_t inflated;
};

// The screening inflates a picture's rows and one byte more, the decoder its rows: what a picture
// may inflate follows from the size its own header gives, and nothing is inflated of a file that
// is no PNG or a picture beyond the bound.
std::uint64_t inflation_bound(QByteArrayView file, QSize bound) {
    if (file.size() < 24 || !file.startsWith(png_signature)) return 0;
    const quint32 width = qFromBigEndian<quint32>(file.data() + 16), height = qFromBigEndian<quint32>(file.data() + 20);
    if (width > quint32(bound.width()) || height > quint32(bound.height())) return 0;
    return 2 * most_row_bytes(QSize(int(width), int(height))) + 1;
}

Bounds picture_bounds(QByteArrayView file, QSize bound) {
    return {heap_bound(bound, 1, std::size_t(file.size())), inflation_bound(file, bound)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allocation_counter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    start_allocation_peak();
    start_inflation_count();
    Bounds bounds{};
    switch (data[0] % 4) {
    case 0:
        screen_chunks(rest);
        bounds = {3 * size + megabyte, 0};
        break;
    case 1:
        decode(rest, {800, 200});
        bounds = picture_bounds(rest, {800, 200});
        break;
    case 2:
        decode(rest, platform::max_picture_size);
        bounds = picture_bounds(rest, platform::max_picture_size);
        break;
    default:
        read_icon_file(rest);
        // Each size's tries may each decode a PNG image of up to 256 × 256.
        bounds = {heap_bound(platform::max_icon_image_size, platform::max_icon_images, size),
                  std::uint64_t(platform::max_icon_images * platform::max_icon_tries) *
                      (2 * most_row_bytes(platform::max_icon_image_size) + 1)};
        break;
    }
    require(allocation_peak_since_start() <= bounds.heap);
    require(inflated_since_start() <= bounds.inflated);
    return 0;
}
