#pragma once
// Pictures as Qt's own writers write them, the start of hostile files that change a byte or a
// chunk of them or repeat a part.

#include <QByteArray>
#include <QImage>

namespace bench {

// The bytes Qt's writer of `format` ("png", "jpeg", "ico"...) writes for `picture`; throws when it
// cannot.
QByteArray written_by_qt(const QImage& picture, const char* format, bool progressive = false);

}  // namespace bench
