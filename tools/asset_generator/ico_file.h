// Icon files holding several sizes of one icon.
#pragma once

#include <QByteArray>
#include <QList>
#include <QImage>
#include <QString>

namespace assets {

// One .ico file with an entry per image; each image is encoded by Qt's ico plugin,
// whose writer stores a single image per file, so their directories are merged here.
// Returns an empty array and sets error when an image cannot be encoded.
QByteArray ico_from_images(const QList<QImage>& images, QString* error);

}  // namespace assets
