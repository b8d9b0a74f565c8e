#include "qt_written.h"

#include <QBuffer>
#include <QImageWriter>

#include <stdexcept>

namespace bench {

QByteArray written_by_qt(const QImage& picture, const char* format, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(picture)) throw std::runtime_error("Qt cannot write " + writer.errorString().toStdString());
    return bytes;
}

}  // namespace bench
