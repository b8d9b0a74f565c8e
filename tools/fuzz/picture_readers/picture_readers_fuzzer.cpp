// Feeds the picture readers arbitrary bytes, as a deployment's picture and icon files may hold.
// The first byte picks the reader: 0, the text-chunk remover on the rest after a PNG signature;
// 1, a picture within the resources pane's bound; 2, a picture within the largest bound; 3, an
// icon file. A crash, a sanitizer report, a hang (libFuzzer's -timeout), a broken promise of what a
// reader returns and a reading that holds more heap at once than its bound allows all count as
// crashes.
#include "allocation_peak.h"
#include "icon_file.h"
#include "picture_file.h"
#include "png_text_chunks.h"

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

bool is_text_chunk(QByteArrayView type) { return type == "tEXt" || type == "zTXt" || type == "iTXt"; }

// No whole text chunk is left among the chunks a length without sign walks through.
bool holds_no_text_chunk(const QByteArray& png) {
    qsizetype at = png_signature.size();
    while (png.size() - at >= 12) {
        const qint64 chunk = qint64{qFromBigEndian<quint32>(png.constData() + at)} + 12;
        if (chunk > png.size() - at) break;
        if (is_text_chunk(QByteArrayView(png.constData() + at + 4, 4))) return false;
        at += chunk;
    }
    return true;
}

void remove_text_chunks(QByteArrayView rest) {
    QByteArray png = png_signature.toByteArray() + rest.toByteArray();
    const qsizetype original = png.size();
    platform::remove_png_text_chunks(png);
    require(png.size() <= original && png.startsWith(png_signature) && holds_no_text_chunk(png));
    const QByteArray once = png;
    platform::remove_png_text_chunks(png);
    require(png == once);
}

// Heap a reading of `pictures` pictures within `bound` may take at once: their pixels at 64 bits
// twice over (decoded and converted), the input three times, and 16 MB for the decoders' own
// tables and one ICC profile. A note the decoder unpacks takes up to 8 MB.
std::size_t heap_bound(QSize bound, int pictures, std::size_t input) {
    const std::size_t pixels = std::size_t(bound.width()) * std::size_t(bound.height());
    return std::size_t(pictures) * pixels * 8 * 2 + 3 * input + 16 * megabyte;
}

bool within(QSize size, QSize bound) {
    return size.width() <= bound.width() && size.height() <= bound.height();
}

void decode(QByteArrayView rest, QSize bound) {
    const platform::PictureRead read = platform::decode_picture(rest.toByteArray(), bound);
    require((read.status == platform::RegularFileStatus::ok) == !read.image.isNull());
    if (read.image.isNull()) return;
    require(within(read.image.size(), bound));
    if (rest.startsWith(png_signature)) require(read.image.textKeys().isEmpty());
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    install_allocation_counter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    start_allocation_peak();
    std::size_t bound = 0;
    switch (data[0] % 4) {
    case 0:
        remove_text_chunks(rest);
        bound = 3 * size + megabyte;
        break;
    case 1:
        decode(rest, {800, 200});
        bound = heap_bound({800, 200}, 1, size);
        break;
    case 2:
        decode(rest, platform::max_picture_size);
        bound = heap_bound(platform::max_picture_size, 1, size);
        break;
    default:
        read_icon_file(rest);
        bound = heap_bound(platform::max_icon_image_size, platform::max_icon_images, size);
        break;
    }
    require(allocation_peak_since_start() <= bound);
    return 0;
}
