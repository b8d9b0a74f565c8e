// Appending little-endian integers to a byte array, as RIFF and ICO files store them.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace assets {

inline void append_u16(QByteArray& bytes, quint16 value) {
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

inline void append_u32(QByteArray& bytes, quint32 value) {
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

}  // namespace assets
