#include "empty_blocks.h"

#include <QByteArray>

#include <stdexcept>

namespace bench {

namespace {

// Deflate's bits, packed from each byte's lowest bit up.
class DeflateBits {
public:
    // The lowest `count` bits of `value`, lowest first, as deflate writes numbers; also a Huffman
    // code of one bit.
    void put(quint32 value, int count) {
        for (int bit = 0; bit < count; ++bit, ++used_) {
            if (used_ % 8 == 0) bytes_ += '\0';
            if ((value >> bit) & 1) bytes_.back() = char(bytes_.back() | (1 << (used_ % 8)));
        }
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    qint64 used_ = 0;
};

// The order the code-length code's lengths come in; those of the first 18 are given.
constexpr int code_length_order[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};

// A block of dynamic Huffman codes that holds only its end: literals 0 and 256 (the end) of one
// bit each and two distance codes of one bit, every code complete, so that any decoder takes it.
// The code lengths are sent with a code of one bit each for "length 1" and "a run of zeros".
void put_empty_dynamic_block(DeflateBits& bits) {
    bits.put(0, 1);    // not the last block
    bits.put(2, 2);    // dynamic Huffman codes
    bits.put(0, 5);    // 257 literal and length codes
    bits.put(1, 5);    // 2 distance codes
    bits.put(14, 4);   // 18 code-length code lengths
    for (const int symbol : code_length_order) bits.put(symbol == 1 || symbol == 18 ? 1 : 0, 3);
    // The code-length code: "length 1" is 0, "zeros" (18, 11 to 138 of them) is 1.
    const auto length_one = [&] { bits.put(0, 1); };
    const auto zeros = [&](int run) {
        bits.put(1, 1);
        bits.put(quint32(run - 11), 7);
    };
    length_one();   // literal 0
    zeros(138);     // literals 1 to 255
    zeros(117);
    length_one();   // 256, the end of the block
    length_one();   // distances 0 and 1
    length_one();
    bits.put(1, 1);   // the end: literal 0 is code 0, 256 code 1
}

const QByteArray& dynamic_pair() {
    static const QByteArray pair = [] {
        DeflateBits bits;
        put_empty_dynamic_block(bits);
        put_empty_dynamic_block(bits);   // 2 × 92 bits end on a byte
        return bits.bytes();
    }();
    return pair;
}

// Not the last block, stored, the rest of the byte unused; then a length of 0 and its complement.
const QByteArray stored_block("\0\0\0\xFF\xFF", 5);

}  // namespace

EmptyBlocks::EmptyBlocks(qint64 at_most, EmptyBlockKind kind) {
    if (at_most <= 0) return;
    dynamic_pairs_ = kind == EmptyBlockKind::dynamic ? at_most / dynamic_pair_bytes : 0;
    stored_ = (at_most - dynamic_pairs_ * dynamic_pair_bytes) / stored_block_bytes;
}

void EmptyBlocks::write(const ByteSink& sink) const {
    if (dynamic_pair().size() != dynamic_pair_bytes) throw std::logic_error("the dynamic blocks do not end on a byte");
    put_copies(dynamic_pair(), dynamic_pairs_, sink);
    put_copies(stored_block, stored_, sink);
}

}  // namespace bench
