#include "drawing_chunks.h"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

// The ancillary chunks that change what is drawn. Every other is dropped: the decoder would read
// text notes, sPLT, eXIf, an ICC profile (compressed, it may inflate to megabytes whatever the
// picture's size), time, background or offset only to keep them beside the pixels.
enum AncillaryKind { srgb, gama, chrm, phys, trns };
constexpr const char* ancillary_kinds[] = {
    "sRGB",   // colour space, which the decoder gives the picture: sRGB, 1 byte
    "gAMA",   // colour space: the transfer function, when not sRGB, 4 bytes
    "cHRM",   // colour space: the primaries, with gAMA, 32 bytes
    "pHYs",   // pixel density: the dots per metre the picture is drawn at, 9 bytes
    "tRNS",   // transparency: each palette entry's alpha, or the colour drawn see-through
};
constexpr qsizetype fixed_lengths[] = {1, 4, 32, 9};

int ancillary_kind(QByteArrayView type) {
    const auto found = std::find_if(std::begin(ancillary_kinds), std::end(ancillary_kinds),
                                    [&](const char* kind) { return type == kind; });
    return found == std::end(ancillary_kinds) ? -1 : int(found - std::begin(ancillary_kinds));
}

// An IEND of no data whose checksum the file lacks: Qt's decoder takes such a file, whose last
// bytes some writers leave out.
bool is_end_without_checksum(const PngChunk& chunk) {
    return chunk.type == "IEND" && chunk.cut_short && chunk.data.isEmpty() && chunk.whole.size() >= 8 &&
           chunk.whole.first(4) == QByteArrayView("\0\0\0\0", 4);
}

constexpr quint8 grey = 0, colour = 2, palette = 3;
constexpr qsizetype largest_palette = 256;

}  // namespace

ChunkVerdict DrawingChunks::verdict_on(const PngChunk& chunk) {
    if (stage_ == Stage::in_pixels && chunk.type != "IDAT") stage_ = Stage::after_pixels;
    return chunk.ancillary() ? on_ancillary(chunk) : on_critical(chunk);
}

ChunkVerdict DrawingChunks::on_critical(const PngChunk& chunk) {
    if (is_end_without_checksum(chunk)) return stage_ == Stage::after_pixels ? ChunkVerdict::end : ChunkVerdict::refuse;
    if (!chunk.checksum_holds()) return ChunkVerdict::refuse;
    if (chunk.type == "PLTE") return on_palette(chunk);
    if (chunk.type == "IDAT") {
        if (stage_ == Stage::after_pixels) return ChunkVerdict::drop;   // a later run: the decoder skips it
        if (header_.colour_type == palette && palette_entries_ == 0) return ChunkVerdict::refuse;
        stage_ = Stage::in_pixels;
        return ChunkVerdict::pixels;
    }
    if (chunk.type == "IEND") return stage_ == Stage::after_pixels ? ChunkVerdict::end : ChunkVerdict::refuse;
    return ChunkVerdict::refuse;   // IHDR again, or a critical chunk no decoder knows
}

// One palette before the pixel data, of whole entries; in a picture of grey samples the decoder
// ignores it. A palette picture indexes no more entries than its depth gives.
ChunkVerdict DrawingChunks::on_palette(const PngChunk& chunk) {
    if (stage_ != Stage::before_palette) return ChunkVerdict::refuse;
    stage_ = Stage::before_pixels;
    const qsizetype bytes = chunk.data.size();
    const bool whole = bytes > 0 && bytes % 3 == 0 && bytes / 3 <= largest_palette;
    if (header_.colour_type == palette) {
        if (!whole) return ChunkVerdict::refuse;
        palette_entries_ = std::min<qsizetype>(bytes / 3, qsizetype{1} << header_.bit_depth);
        return ChunkVerdict::keep;
    }
    return whole && (header_.colour_type & colour) != 0 ? ChunkVerdict::keep : ChunkVerdict::drop;
}

ChunkVerdict DrawingChunks::on_ancillary(const PngChunk& chunk) {
    const int kind = ancillary_kind(chunk.type);
    if (kind < 0 || (ancillary_kinds_seen_ & (1u << kind)) != 0 || !in_place(kind) ||
        !of_its_length(kind, chunk.data.size()) || !chunk.checksum_holds())
        return ChunkVerdict::drop;
    ancillary_kinds_seen_ |= 1u << kind;
    return ChunkVerdict::keep;
}

// The colour space comes before the palette; the transparency after it, when there is one; all of
// them before the pixel data.
bool DrawingChunks::in_place(int kind) const {
    switch (kind) {
    case srgb:
    case gama:
    case chrm: return stage_ == Stage::before_palette;
    case trns: return stage_ == Stage::before_pixels || (stage_ == Stage::before_palette && header_.colour_type != palette);
    default: return stage_ == Stage::before_palette || stage_ == Stage::before_pixels;
    }
}

// tRNS holds one grey sample of two bytes, or three of two bytes each, or an alpha for each of up
// to as many palette entries as there are; a picture with an alpha channel has none.
bool DrawingChunks::of_its_length(int kind, qsizetype bytes) const {
    if (kind != trns) return bytes == fixed_lengths[kind];
    switch (header_.colour_type) {
    case grey: return bytes == 2;
    case colour: return bytes == 6;
    case palette: return bytes >= 1 && bytes <= palette_entries_;
    default: return false;
    }
}

}  // namespace platform
