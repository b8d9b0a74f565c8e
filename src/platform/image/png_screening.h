#pragma once
// Every PNG file is screened before it is decoded, so that the work and memory its decoding takes
// follow from the picture's own size, never from what the file claims:
// - its header must give a size within the caller's bound;
// - only the chunks that draw reach the decoder (drawing_chunks.h), the pixel data joined into one
//   IDAT chunk, and the file ends at its IEND; everything else is dropped unread;
// - its pixel data must keep within what its rows take (pixel_data_bound.h): no more compressed
//   bytes than the rows take stored and an allowance a row, which the screening sees before it
//   inflates anything, then no more deflate blocks than the rows can need and no more bytes
//   inflated than the rows take, which it sees by inflating them once, one block or byte beyond at
//   most.
// A file whose IEND, or a critical chunk before it, is missing, cut short or fails its checksum is
// refused before anything is inflated, as the decoder would refuse it after all its rows.

#include "regular_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace platform {

struct PngScreening {
    // too_large: a side beyond the bound. unreadable: no PNG, or a header PNG does not define, a
    // file its decoder would refuse, or pixel data beyond their bound or broken.
    RegularFileStatus status = RegularFileStatus::ok;
    QByteArray png;   // the chunks that draw; empty unless status is ok
};

PngScreening screened_png(QByteArrayView file, QSize bound);

// The chunks of `png` that draw, as the decoder gets them: the signature, IHDR, the ancillary
// chunks and palette kept, one IDAT of all the pixel data, and IEND. nullopt when the file is
// refused; the pixel data are not inflated, only their compressed bytes held to their bound.
std::optional<QByteArray> chunks_that_draw(QByteArrayView png);

}  // namespace platform
