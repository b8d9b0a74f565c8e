#include "window_icons.h"

#include "icon_directory.h"
#include "resource_pictures.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace bench {

namespace {

QByteArray png_image(const WindowIcon& icon) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("image.png"));
    write_png(path, ResourcePictures{icon.size, 8, 1, false, icon.notes}, 1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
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
    const std::vector<platform::IconImage> images(std::size_t(icon.images), {icon.size, 32, true, image});
    const QByteArray ico = platform::icon_file_of(images);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ico) != ico.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace bench
