#pragma once
// Numbers stored least significant byte first, as icon files store them.

#include <QByteArrayView>
#include <QtEndian>

namespace platform {

// The number at byte `at` of `bytes`, which must hold it whole.
template <typename Number>
Number little_endian_at(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<Number>(bytes.data() + at);
}

}  // namespace platform
