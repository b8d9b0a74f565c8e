#include "png_screening.h"

#include "pixel_data_inflation.h"
#include "png_chunks.h"
#include "png_header.h"

#include <algorithm>

namespace platform {

namespace {

struct DrawingChunk {
    const char* type;
    quint32 max_bytes;
};

// The chunks a decoder needs, and the ancillary ones that change what is drawn, each with the most
// data bytes its kind takes; a critical chunk is kept whatever its length, for the decoder refuses
// a wrong one. Every other chunk is dropped: the decoder would read text notes, sPLT, eXIf, an ICC
// profile (compressed, it may inflate to megabytes whatever the picture's size), time, background
// or offset only to keep them beside the pixels.
constexpr DrawingChunk drawing_chunks[] = {
    {"IHDR", 13},            // the size, depth and colour type
    {"PLTE", 3 * 256},       // the palette's colours
    {"IDAT", 0xFFFFFFFFu},   // the pixels, held to the rows' size by their inflation
    {"IEND", 0},             // the end
    {"tRNS", 256},           // transparency: each palette entry's alpha, or the colour drawn see-through
    {"sRGB", 1},             // colour space, which the decoder gives the picture: sRGB
    {"gAMA", 4},             // colour space: the transfer function, when not sRGB
    {"cHRM", 32},            // colour space: the primaries, with gAMA
    {"pHYs", 9},             // pixel density: the dots per metre the picture is drawn at
};

const DrawingChunk* drawing_chunk(QByteArrayView type) {
    const auto found = std::find_if(std::begin(drawing_chunks), std::end(drawing_chunks),
                                    [&](const DrawingChunk& kind) { return type == kind.type; });
    return found == std::end(drawing_chunks) ? nullptr : found;
}

enum class Verdict { keep, drop, refuse };

Verdict verdict_on(const PngChunk& chunk) {
    const DrawingChunk* kind = drawing_chunk(chunk.type);
    if (!chunk.ancillary()) return kind ? Verdict::keep : Verdict::refuse;
    if (chunk.cut_short || !kind) return Verdict::drop;
    return quint32(chunk.data.size()) <= kind->max_bytes ? Verdict::keep : Verdict::drop;
}

// Walks the chunks of `png`, keeping those that draw, and hands the data of each IDAT to
// `pixels`, which may stop the walk; false when the file is refused.
template <typename PixelData>
bool keep_drawing_chunks(QByteArrayView png, QByteArray& kept, PixelData&& pixels) {
    kept = png.first(png_signature.size()).toByteArray();
    kept.reserve(png.size());
    PngChunkWalk walk(png);
    while (std::optional<PngChunk> chunk = walk.next()) {
        const Verdict verdict = verdict_on(*chunk);
        if (verdict == Verdict::refuse) return false;
        if (chunk->type == "IDAT" && !pixels(chunk->data)) return false;
        if (verdict == Verdict::drop) continue;
        kept += chunk->whole;
        if (chunk->type == "IEND" || chunk->cut_short) return true;
    }
    kept += walk.rest();   // too few bytes for a chunk: the decoder judges them
    return true;
}

bool fits(QSize size, QSize bound) { return size.width() <= bound.width() && size.height() <= bound.height(); }

}  // namespace

std::optional<QByteArray> chunks_that_draw(QByteArrayView png) {
    if (!png.startsWith(png_signature)) return std::nullopt;
    QByteArray kept;
    if (!keep_drawing_chunks(png, kept, [](QByteArrayView) { return true; })) return std::nullopt;
    return kept;
}

PngScreening screened_png(QByteArrayView file, QSize bound) {
    const std::optional<PngHeader> header = png_header(file);
    if (!header) return {RegularFileStatus::unreadable, {}};
    if (!fits(header->size(), bound)) return {RegularFileStatus::too_large, {}};
    PixelDataInflation inflation(inflated_row_bytes(*header));
    QByteArray kept;
    if (!keep_drawing_chunks(file, kept, [&](QByteArrayView data) { return inflation.feed(data); }))
        return {RegularFileStatus::unreadable, {}};
    return {RegularFileStatus::ok, std::move(kept)};
}

}  // namespace platform
