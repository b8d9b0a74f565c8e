// Feeds the picture readers arbitrary bytes, as a deployment's picture and icon files may hold.
// The first byte picks the reader: 0, the PNG chunk screening on the rest after a PNG signature;
// 1, a picture within the resources pane's bound; 2, a picture within the largest bound; 3, an
// icon file. Each reading is done twice, every new allocation filled with 0x00 the first time and
// 0xA5 the second, and must give the same both times: a reader that uses memory it never wrote
// draws garbage that differs. A crash, a sanitizer report, a hang (libFuzzer's -timeout), a broken
// promise of what a reader returns, and a reading that holds more heap at once, inflates more, or
// takes more compressed bytes into inflate than its input allows (reading_bounds.h) all count as
// crashes; a broken promise is named on stderr before the abort.
#include "heap_hooks.h"
#include "icon_file.h"
#include "inflation_count.h"
#include "picture_file.h"
#include "png_header.h"
#include "png_screening.h"
#include "reading_bounds.h"
#include "same_picture.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

using platform::png_signature;

void require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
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

std::optional<QByteArray> screen_chunks(const QByteArray& png) {
    const std::optional<QByteArray> screened = platform::chunks_that_draw(png);
    if (!screened) return screened;
    require(screened->size() <= png.size() && screened->startsWith(png_signature), "screened chunks are a PNG no larger");
    require(holds_only_drawing_chunks(*screened), "screened chunks only draw");
    require(platform::chunks_that_draw(*screened) == screened, "screening screened chunks keeps them all");
    return screened;
}

bool within(QSize size, QSize bound) {
    return size.width() <= bound.width() && size.height() <= bound.height();
}

platform::PictureRead decode(QByteArrayView file, QSize bound) {
    platform::PictureRead read = platform::decode_picture(file, bound);
    require((read.status == platform::RegularFileStatus::ok) == !read.image.isNull(), "a picture is given exactly when ok");
    if (read.image.isNull()) return read;
    require(within(read.image.size(), bound), "a picture is within its bound");
    require(read.image.textKeys().isEmpty(), "a picture carries no notes");
    return read;
}

QList<QImage> read_icon_file(const QByteArray& file) {
    const QList<QImage> images = platform::icon_images(file);
    require(images.size() <= platform::max_icon_images, "an icon has at most max_icon_images images");
    for (const QImage& image : images) {
        require(within(image.size(), platform::max_icon_image_size), "an icon image is within its bound");
        // Qt's icon decoder notes the depth of a bitmap image; no other note is read.
        require(image.textKeys().isEmpty() || image.textKeys() == QStringList{"_q_icoOrigDepth"}, "an icon image carries no notes");
    }
    return images;
}

void require_within(const ReadingBounds& bounds) {
    require(allocation_peak_since_start() <= bounds.heap, "heap peak within bound");
    const InflationCount inflation = inflation_since_start();
    require(inflation.given <= bounds.inflated, "bytes inflated within the rows' bound");
    require(inflation.taken <= bounds.taken, "bytes taken into inflate within twice the input");
    require(inflation.idle_calls <= bounds.idle_calls, "inflate calls that do nothing within bound");
}

// One reading with new allocations filled with `fill`, held to `bounds`.
template <typename Read>
auto read_within(Read read, std::uint8_t fill, const ReadingBounds& bounds) {
    fill_new_allocations_with(fill);
    start_allocation_peak();
    start_inflation_count();
    auto outcome = read();
    require_within(bounds);
    return outcome;
}

template <typename Read, typename Same>
void read_twice(Read read, Same same, const ReadingBounds& bounds) {
    const auto first = read_within(read, 0x00, bounds);
    const auto second = read_within(read, 0xA5, bounds);
    require(same(first, second), "two readings give the same, whatever the heap held");
}

bool same_read(const platform::PictureRead& a, const platform::PictureRead& b) {
    return a.status == b.status && same_picture(a.image, b.image);
}

bool same_images(const QList<QImage>& a, const QList<QImage>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_picture);
}

void read_picture(QByteArrayView file, QSize bound) {
    read_twice([&] { return decode(file, bound); }, same_read, picture_bounds(file, bound));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_heap_hooks();
    require(new_allocations_are_filled(), "new allocations are filled with the byte asked");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0: {
        const QByteArray png = png_signature.toByteArray() + rest.toByteArray();
        read_twice([&] { return screen_chunks(png); }, std::equal_to<>(), chunk_screening_bounds(png));
        break;
    }
    case 1:
        read_picture(rest, {800, 200});
        break;
    case 2:
        read_picture(rest, platform::max_picture_size);
        break;
    default: {
        const QByteArray file = rest.toByteArray();
        read_twice([&] { return read_icon_file(file); }, same_images, icon_bounds(file));
        break;
    }
    }
    return 0;
}
