#pragma once
// Every PNG file is screened before it is decoded, so that the work and memory its decoding takes
// follow from the picture's own size, never from what the file claims:
// - its header must give a size within the caller's bound;
// - only the chunks that draw are kept, each within the bytes its kind takes; everything else (text
//   notes, sPLT, eXIf, animation, unknown chunks) is dropped unread;
// - its pixel data must inflate to no more than its rows take, which the screening finds out by
//   inflating them once, one byte beyond at most.
// A file from a chunk cut short at its end on stays as it is when that chunk is one the decoder
// cannot do without, for the decoder to judge; an ancillary chunk cut short goes, and with it the
// rest of the file, which is all that chunk's.

#include "regular_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>

#include <optional>

namespace platform {

struct PngScreening {
    // too_large: a side beyond the bound. unreadable: no PNG, or a header PNG does not define, a
    // critical chunk no decoder knows, or pixel data that inflate beyond the rows or are broken.
    RegularFileStatus status = RegularFileStatus::ok;
    QByteArray png;   // the chunks that draw; empty unless status is ok
};

PngScreening screened_png(QByteArrayView file, QSize bound);

// The chunks of `png` that draw, in order, with the signature: nullopt for a critical chunk no
// decoder knows. Chunks after IEND are dropped. The pixel data are not looked into.
std::optional<QByteArray> chunks_that_draw(QByteArrayView png);

}  // namespace platform
