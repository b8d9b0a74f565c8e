#pragma once
// Deflate blocks that inflate into nothing, to put before a stream's own blocks: a decoder works
// through each of them and has not one byte more to show for it. A dynamic-Huffman block carries
// three code tables for the decoder to build, in 92 bits; a stored block is 5 bytes of a length of
// 0. Blocks are written in runs that end on a byte, so that any number of them may be followed by
// the stream's own blocks.

#include "repeated_bytes.h"

namespace bench {

enum class EmptyBlockKind {
    dynamic,   // dynamic-Huffman blocks, in pairs of 23 bytes, and stored blocks for what is left over
    stored,    // stored blocks only
};

class EmptyBlocks {
public:
    EmptyBlocks() = default;
    // As many blocks of `kind` as take at most `at_most` bytes, at most 4 bytes short of it.
    EmptyBlocks(qint64 at_most, EmptyBlockKind kind);

    qint64 size() const { return dynamic_pairs_ * dynamic_pair_bytes + stored_ * stored_block_bytes; }
    qint64 count() const { return 2 * dynamic_pairs_ + stored_; }
    // Hands the blocks to `sink` in order, the dynamic ones first.
    void write(const ByteSink& sink) const;

    static constexpr qint64 dynamic_pair_bytes = 23;
    static constexpr qint64 stored_block_bytes = 5;

private:
    qint64 dynamic_pairs_ = 0;
    qint64 stored_ = 0;
};

}  // namespace bench
