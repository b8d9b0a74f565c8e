#pragma once
// Deflate blocks that inflate into nothing, for streams that make a decoder work without giving it
// one byte more: stored (5 bytes from a byte boundary), fixed Huffman codes (10 bits) and dynamic
// codes whose tables a decoder builds anew for each block (92 bits).

#include <QByteArray>
#include <QtGlobal>

enum class EmptyBlock { stored, fixed, dynamic };

// Deflate's bits, packed from each byte's lowest bit up.
class DeflateBits {
public:
    // The lowest `count` bits of `value`, lowest first, as deflate writes numbers; also a Huffman
    // code of one bit, or one of zeros.
    void put(quint32 value, int count);
    // Zero bits up to the next byte, as a stored block's header ends.
    void align();
    // Whole bytes from the next byte on, as a stored block's data.
    void append(const QByteArray& bytes);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    qint64 used_ = 0;
};

// An empty block of the kind, not the last of its stream.
void put_empty_block(DeflateBits& bits, EmptyBlock kind);
