#include "empty_blocks.h"

#include "empty_deflate_blocks.h"

#include <QByteArray>

#include <stdexcept>

namespace bench {

namespace {

// `count` empty blocks of the kind, one after the other.
QByteArray empty_blocks(EmptyBlock kind, int count) {
    DeflateBits bits;
    for (int block = 0; block < count; ++block) put_empty_block(bits, kind);
    return bits.bytes();
}

const QByteArray& dynamic_pair() {
    static const QByteArray pair = empty_blocks(EmptyBlock::dynamic, 2);   // 2 × 92 bits end on a byte
    return pair;
}

const QByteArray& stored_block() {
    static const QByteArray block = empty_blocks(EmptyBlock::stored, 1);
    return block;
}

}  // namespace

EmptyBlocks::EmptyBlocks(qint64 at_most, EmptyBlockKind kind) {
    if (at_most <= 0) return;
    dynamic_pairs_ = kind == EmptyBlockKind::dynamic ? at_most / dynamic_pair_bytes : 0;
    stored_ = (at_most - dynamic_pairs_ * dynamic_pair_bytes) / stored_block_bytes;
}

void EmptyBlocks::write(const ByteSink& sink) const {
    if (dynamic_pair().size() != dynamic_pair_bytes) throw std::logic_error("the dynamic blocks do not end on a byte");
    put_copies(dynamic_pair(), dynamic_pairs_, sink);
    put_copies(stored_block(), stored_, sink);
}

}  // namespace bench
