#include "reading_bounds.h"

#include "icon_file.h"
#include "png_header.h"

#include <QtEndian>

namespace {

constexpr std::size_t megabyte = 1024 * 1024;

// The most bytes the rows of any picture within `bound` take inflated: 16 bits a channel of four
// channels, and a filter byte a row of each of the seven passes of an interlaced one, which hold
// fewer than twice the rows and seven more.
std::uint64_t most_row_bytes(QSize bound) {
    const std::uint64_t width = std::uint64_t(bound.width()), height = std::uint64_t(bound.height());
    return 8 * width * height + 2 * height + 7;
}

// The screening inflates a picture's rows and one byte more, the decoder its rows.
std::uint64_t inflated_by_one_picture(QSize size) { return 2 * most_row_bytes(size) + 1; }

// Each compressed byte of a file is inflated at most twice, once by its screening and once by its
// decoder, however many of an icon's entries point at it; a few bytes more allow for a reader
// that starts a stream again at its header.
std::uint64_t taken_from(QByteArrayView file) { return 2 * std::uint64_t(file.size()) + 64; }

// Heap a reading of `pictures` pictures within `bound` may take at once: their pixels at 64 bits
// twice over (decoded and converted), the input three times, and 16 MB for the decoders' own tables.
std::size_t heap_bound(QSize bound, int pictures, std::size_t input) {
    const std::size_t pixels = std::size_t(bound.width()) * std::size_t(bound.height());
    return std::size_t(pictures) * pixels * 8 * 2 + 3 * input + 16 * megabyte;
}

// The size the header of a PNG file gives, when it is within `bound`: a file that is no PNG or a
// picture beyond the bound is not inflated at all.
std::optional<QSize> decodable_size(QByteArrayView file, QSize bound) {
    if (file.size() < 24 || !file.startsWith(platform::png_signature)) return std::nullopt;
    const quint32 width = qFromBigEndian<quint32>(file.data() + 16), height = qFromBigEndian<quint32>(file.data() + 20);
    if (width > quint32(bound.width()) || height > quint32(bound.height())) return std::nullopt;
    return QSize(int(width), int(height));
}

}  // namespace

ReadingBounds chunk_screening_bounds(QByteArrayView png) { return {3 * std::size_t(png.size()) + megabyte, 0, 0, 0}; }

ReadingBounds picture_bounds(QByteArrayView file, QSize bound) {
    const std::size_t heap = heap_bound(bound, 1, std::size_t(file.size()));
    const std::optional<QSize> size = decodable_size(file, bound);
    if (!size) return {heap, 0, 0, 0};
    return {heap, inflated_by_one_picture(*size), taken_from(file), 2};
}

ReadingBounds icon_bounds(QByteArrayView file) {
    // Each size's tries may each decode a PNG image of up to 256 × 256.
    const int decodings = platform::max_icon_images * platform::max_icon_tries;
    return {heap_bound(platform::max_icon_image_size, platform::max_icon_images, std::size_t(file.size())),
            std::uint64_t(decodings) * inflated_by_one_picture(platform::max_icon_image_size), taken_from(file),
            2 * std::uint64_t(decodings)};
}
