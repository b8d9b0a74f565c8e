#include "png_text_chunks.h"

#include <QByteArrayView>
#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

// A chunk's length and type before its data, its checksum after.
constexpr qsizetype chunk_header_bytes = 8;
constexpr qsizetype chunk_frame_bytes = chunk_header_bytes + 4;

bool is_text_chunk(QByteArrayView type) { return type == "tEXt" || type == "zTXt" || type == "iTXt"; }

// A lower-case first letter marks a chunk a decoder may do without.
bool is_ancillary(QByteArrayView type) { return (type.front() & 0x20) != 0; }

}  // namespace

void remove_png_text_chunks(QByteArray& file) {
    if (!file.startsWith(png_signature)) return;
    char* const bytes = file.data();
    qsizetype read = png_signature.size();
    qsizetype written = read;
    while (file.size() - read >= chunk_header_bytes) {
        // The length has no sign: read as a signed number, 0xFFFFFFF4 would make a chunk of no bytes.
        const qint64 chunk = qint64{qFromBigEndian<quint32>(bytes + read)} + chunk_frame_bytes;
        const QByteArrayView type(bytes + read + 4, 4);
        if (chunk > file.size() - read) {
            if (is_ancillary(type)) read = file.size();   // the rest is all this chunk's
            break;
        }
        if (!is_text_chunk(type)) {
            std::memmove(bytes + written, bytes + read, static_cast<std::size_t>(chunk));
            written += chunk;
        }
        read += chunk;
    }
    file.remove(written, read - written);
}

}  // namespace platform
