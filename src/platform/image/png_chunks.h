#pragma once
// Walking the chunks of a PNG file in order without copying them. A chunk's length is a 32-bit
// number without sign, so one of 2^31 or more simply runs past the file's end.

#include <QByteArrayView>

#include <optional>

namespace platform {

struct PngChunk {
    QByteArrayView type;    // four bytes
    QByteArrayView data;    // as much of the data as the file holds
    QByteArrayView whole;   // length, type, data and checksum, as much of them as the file holds
    bool cut_short = false;

    // A lower-case first letter marks a chunk a decoder may do without.
    bool ancillary() const { return (type.front() & 0x20) != 0; }
    // Whether the chunk is whole and its checksum is that of its type and data.
    bool checksum_holds() const;
};

class PngChunkWalk {
public:
    // The chunks of `png` after its first `from` bytes (the signature by default).
    explicit PngChunkWalk(QByteArrayView png, qsizetype from = 8) : png_(png), at_(from) {}

    // The next chunk, or nullopt when the bytes left are too few for a length and a type. A chunk
    // cut short at the file's end is the last.
    std::optional<PngChunk> next();

    // The bytes the walk has not given as a chunk.
    QByteArrayView rest() const { return png_.sliced(at_); }

private:
    QByteArrayView png_;
    qsizetype at_;
};

}  // namespace platform
