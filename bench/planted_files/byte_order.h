#pragma once
// Numbers as the bytes a file format stores them in.

#include <QByteArray>
#include <QtEndian>

namespace bench {

template <typename Number>
QByteArray big_endian(Number value) {
    QByteArray bytes(sizeof(Number), '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

template <typename Number>
QByteArray little_endian(Number value) {
    QByteArray bytes(sizeof(Number), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

}  // namespace bench
