#pragma once
// Choosing four bytes so that a run of bytes around them has the CRC-32 wanted (PNG's and
// zlib's CRC): the CRC's register steps can be undone one byte at a time, so the register is
// known both before the four bytes and, counting back from the CRC wanted, after them.

#include <QByteArray>
#include <QByteArrayView>

namespace bench {

// The four bytes that, put between `before` and `after`, give the whole the CRC `crc`.
QByteArray crc_patch(QByteArrayView before, QByteArrayView after, quint32 crc);

}  // namespace bench
