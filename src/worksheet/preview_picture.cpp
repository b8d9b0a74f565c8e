#include "preview_picture.h"

#include "image/lanczos_scaling.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <cmath>
#include <stdexcept>

namespace worksheet {

namespace {

QImage clipboard_picture() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QImage picture = clipboard ? clipboard->image() : QImage();
    if (picture.isNull()) throw std::runtime_error("剪贴板中没有图片");
    return picture;
}

// The preview file lives only for the length of one build, so it is written uncompressed:
// deflating a tall sheet's picture would cost more than the rest of the preview.
constexpr int uncompressed_png = 100;

void save_png(const QImage& picture, const QString& path) {
    if (!picture.save(path, "PNG", uncompressed_png)) throw std::runtime_error("无法写入 " + path.toStdString());
}

QImage load_png(const QString& path) {
    QImage picture;
    if (!picture.load(path, "PNG")) throw std::runtime_error("无法读取 " + path.toStdString());
    return picture;
}

}  // namespace

int preview_height(int width, int height) {
    const double r = static_cast<double>(width) / yulan_picture_size_width;
    return static_cast<int>(std::trunc(static_cast<double>(height) / r));
}

QString yulan_file(const QString& output_folder) { return output_folder + QStringLiteral("/yulan.png"); }

void preview_picture(spreadsheet::Worksheet& sheet, GeneratorState& state, BuildDisplay& display) {
    sheet.used_range().copy_picture();
    sheet.paste();
    sheet.picture(0).copy();
    const QImage copied = clipboard_picture();
    const QString file = yulan_file(state.output_folder);
    save_png(copied, file);
    const int height = preview_height(copied.width(), copied.height());
    sheet.picture(0).remove();
    save_png(platform::lanczos_scaled(load_png(file), yulan_picture_size_width, height), file);
    state.photo_yulan = load_png(file);
    display.show_preview_picture(state.photo_yulan);
    QFile::remove(file);
}

void show_placeholder_picture(GeneratorState& state, BuildDisplay& display) {
    state.print_preview_img = QImage(state.data_folder + QStringLiteral("/print_preview.png"));
    display.show_preview_picture(state.print_preview_img);
}

}  // namespace worksheet
