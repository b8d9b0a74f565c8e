#include "written_file.h"

#include <QFile>

#include <stdexcept>

namespace bench {

void write_file(const QString& path, const std::function<void(QIODevice&)>& write) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    write(file);
    if (!file.flush()) throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

void write_file(const QString& path, QByteArrayView content) {
    write_file(path, [&](QIODevice& file) { put_bytes(file, content); });
}

void put_bytes(QIODevice& device, QByteArrayView bytes) {
    if (device.write(bytes.data(), bytes.size()) != bytes.size())
        throw std::runtime_error("cannot write: " + device.errorString().toStdString());
}

}  // namespace bench
