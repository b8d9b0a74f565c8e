#pragma once
// GB18030 text, converted through glibc's iconv: no byte-order mark is written or expected.

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace platform {

// A text that cannot be converted; what() says which way and why.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text's GB18030 bytes. Throws EncodingError.
QByteArray to_gb18030(const QString& text);

// The text of GB18030 bytes. Throws EncodingError on a byte sequence GB18030 does not hold.
QString from_gb18030(const QByteArray& bytes);

}  // namespace platform
