// Writing generated files under the repository root.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

namespace assets {

// Writes the bytes to root/relative_path, creating folders; false with error set on failure.
bool write_asset(const QDir& root, const QString& relative_path, const QByteArray& bytes, QString* error);

// The picture encoded as PNG.
QByteArray png_bytes(const QImage& image);

}  // namespace assets
