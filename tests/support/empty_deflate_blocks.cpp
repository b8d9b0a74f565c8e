#include "empty_deflate_blocks.h"

namespace {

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

}  // namespace

void DeflateBits::put(quint32 value, int count) {
    for (int bit = 0; bit < count; ++bit, ++used_) {
        if (used_ % 8 == 0) bytes_ += '\0';
        if ((value >> bit) & 1) bytes_.back() = char(bytes_.back() | (1 << (used_ % 8)));
    }
}

void DeflateBits::align() { used_ = 8 * qint64(bytes_.size()); }

void DeflateBits::append(const QByteArray& bytes) {
    bytes_ += bytes;
    align();
}

void put_empty_block(DeflateBits& bits, EmptyBlock kind) {
    switch (kind) {
    case EmptyBlock::stored:
        bits.put(0, 3);   // not the last, stored
        bits.align();
        bits.put(0, 16);        // a length of 0
        bits.put(0xFFFF, 16);   // and its complement
        break;
    case EmptyBlock::fixed:
        bits.put(0, 1);
        bits.put(1, 2);   // fixed Huffman codes
        bits.put(0, 7);   // the end of the block
        break;
    case EmptyBlock::dynamic: put_empty_dynamic_block(bits); break;
    }
}
