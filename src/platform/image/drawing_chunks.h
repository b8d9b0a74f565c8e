#pragma once
// Which chunks of a PNG file reach its decoder, judged one at a time in the file's order after
// IHDR. The critical chunks each once and in PNG's order: PLTE before the pixel data, the pixel
// data in one run of IDAT chunks, then IEND. Of the ancillary chunks only those that change what
// is drawn, each kind at most once, at the exact length PNG gives it and where PNG puts it, with
// its checksum holding: the decoder would drop any other as libpng does, so dropping it first
// changes nothing drawn. Every other ancillary chunk is dropped unread.
//
// A critical chunk that is unknown, repeated, out of place, cut short or whose checksum fails
// refuses the file, as the decoder would refuse it, only later: at its end, after all the rows.

#include "png_chunks.h"
#include "png_header.h"

namespace platform {

enum class ChunkVerdict {
    keep,      // an ancillary chunk, or PLTE, for the decoder as it stands
    pixels,    // an IDAT of the first run: its data join the pixel data
    drop,      // not for the decoder
    end,       // IEND, whole: the file ends here
    refuse,    // the file is refused
};

class DrawingChunks {
public:
    explicit DrawingChunks(const PngHeader& header) : header_(header) {}

    ChunkVerdict verdict_on(const PngChunk& chunk);

private:
    enum class Stage { before_palette, before_pixels, in_pixels, after_pixels };
    PngHeader header_;
    Stage stage_ = Stage::before_palette;
    qsizetype palette_entries_ = 0;
    unsigned ancillary_kinds_seen_ = 0;   // a bit for each kind of ancillary_kinds

    ChunkVerdict on_critical(const PngChunk& chunk);
    ChunkVerdict on_palette(const PngChunk& chunk);
    ChunkVerdict on_ancillary(const PngChunk& chunk);
    bool in_place(int kind) const;
    bool of_its_length(int kind, qsizetype bytes) const;
};

}  // namespace platform
