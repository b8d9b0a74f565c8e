#include "crc_patch.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace bench {

namespace {

// zlib's table of the reflected CRC-32: a register r takes a byte b as
// (r >> 8) ^ table[(r ^ b) & 0xFF]. Each entry's top byte differs, so the entry a step used
// shows in the top byte of the register after it.
struct CrcSteps {
    const z_crc_t* table = get_crc_table();
    std::array<quint8, 256> entry_of_top_byte{};

    CrcSteps() {
        for (int entry = 0; entry < 256; ++entry) entry_of_top_byte[quint32(table[entry]) >> 24] = quint8(entry);
    }

    quint32 entry(quint32 register_after) const { return entry_of_top_byte[register_after >> 24]; }

    quint32 forward(quint32 state, QByteArrayView bytes) const {
        for (const char byte : bytes) state = (state >> 8) ^ quint32(table[(state ^ quint8(byte)) & 0xFF]);
        return state;
    }

    // The register before `bytes` that leaves `state` after them.
    quint32 backward(quint32 state, QByteArrayView bytes) const {
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
            const quint32 used = entry(state);
            state = ((state ^ quint32(table[used])) << 8) | ((used ^ quint8(*byte)) & 0xFF);
        }
        return state;
    }
};

}  // namespace

QByteArray crc_patch(QByteArrayView before, QByteArrayView after, quint32 crc) {
    static const CrcSteps steps;
    // zlib's CRC is the complement of the register, which starts as all ones.
    const quint32 start = steps.forward(0xFFFFFFFFu, before);
    const quint32 goal = steps.backward(~crc, after);
    // The four entries the patch's steps use follow from the goal alone: each step's top byte
    // comes from the register after it, and the bytes unknown counting back only reach the
    // register's lower bits.
    std::array<quint32, 4> used{};
    quint32 state = goal;
    for (int step = 3; step >= 0; --step) {
        used[std::size_t(step)] = steps.entry(state);
        state = (state ^ quint32(steps.table[used[std::size_t(step)]])) << 8;
    }
    QByteArray patch(4, '\0');
    state = start;
    for (int step = 0; step < 4; ++step) {
        patch[step] = char((state ^ used[std::size_t(step)]) & 0xFF);
        state = (state >> 8) ^ quint32(steps.table[used[std::size_t(step)]]);
    }
    if (state != goal) throw std::logic_error("no CRC patch");
    return patch;
}

}  // namespace bench
