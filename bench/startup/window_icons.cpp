#include "window_icons.h"

#include "resource_pictures.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <stdexcept>

namespace bench {

namespace {

constexpr int directory_bytes = 6;
constexpr int entry_bytes = 16;

template <typename Number>
void append(QByteArray& bytes, Number value) {
    char little_endian[sizeof(Number)];
    qToLittleEndian(value, little_endian);
    bytes.append(little_endian, sizeof(Number));
}

QByteArray png_image(const WindowIcon& icon) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("image.png"));
    write_png(path, ResourcePictures{icon.size, 8, 1, false, icon.notes}, 1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// The directory entry of a 32-bit image; a side of 256 or more is written as 0.
void append_entry(QByteArray& ico, QSize size, qsizetype image_bytes, qsizetype offset) {
    append<quint8>(ico, quint8(size.width() >= 256 ? 0 : size.width()));
    append<quint8>(ico, quint8(size.height() >= 256 ? 0 : size.height()));
    append<quint16>(ico, 0);   // no palette, reserved
    append<quint16>(ico, 1);   // planes
    append<quint16>(ico, 32);  // bits a pixel
    append<quint32>(ico, quint32(image_bytes));
    append<quint32>(ico, quint32(offset));
}

}  // namespace

std::optional<WindowIcon> parse_window_icon(const QString& text) {
    static const QRegularExpression shape(QStringLiteral(R"(^(\d+),(\d+)x(\d+)(,notes=(\d+))?$)"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch() || match.captured(1).toInt() < 1) return std::nullopt;
    return WindowIcon{match.captured(1).toInt(), {match.captured(2).toInt(), match.captured(3).toInt()},
                      match.captured(5).toInt()};
}

void write_window_icon(const QString& path, const WindowIcon& icon) {
    const QByteArray image = png_image(icon);
    QByteArray ico;
    append<quint16>(ico, 0);
    append<quint16>(ico, 1);   // an icon, not a cursor
    append<quint16>(ico, quint16(icon.images));
    const qsizetype first_image = directory_bytes + qsizetype{entry_bytes} * icon.images;
    for (int index = 0; index < icon.images; ++index)
        append_entry(ico, icon.size, image.size(), first_image + index * image.size());
    for (int index = 0; index < icon.images; ++index) ico += image;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ico) != ico.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace bench
