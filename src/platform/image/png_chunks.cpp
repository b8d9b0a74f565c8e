#include "png_chunks.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace platform {

namespace {

// A chunk's length and type before its data, its checksum after.
constexpr qsizetype chunk_header_bytes = 8;
constexpr qsizetype chunk_checksum_bytes = 4;

}  // namespace

bool PngChunk::checksum_holds() const {
    if (cut_short) return false;
    const uLong crc = crc32_z(crc32_z(0, reinterpret_cast<const Bytef*>(type.data()), z_size_t(type.size())),
                              reinterpret_cast<const Bytef*>(data.data()), z_size_t(data.size()));
    return quint32(crc) == qFromBigEndian<quint32>(whole.data() + whole.size() - chunk_checksum_bytes);
}

std::optional<PngChunk> PngChunkWalk::next() {
    const qsizetype left = png_.size() - at_;
    if (left < chunk_header_bytes) return std::nullopt;
    const qint64 length = qFromBigEndian<quint32>(png_.data() + at_);
    const qint64 whole = chunk_header_bytes + length + chunk_checksum_bytes;
    PngChunk chunk;
    chunk.type = png_.sliced(at_ + 4, 4);
    chunk.cut_short = whole > left;
    chunk.whole = png_.sliced(at_, chunk.cut_short ? left : qsizetype(whole));
    chunk.data = png_.sliced(at_ + chunk_header_bytes,
                             qsizetype(std::min<qint64>(length, left - chunk_header_bytes)));
    at_ += chunk.whole.size();
    return chunk;
}

}  // namespace platform
