#include "preview_picture.h"

#include "image/lanczos_scaling.h"
#include "image/png_writer.h"
#include "image/picture_file.h"

#include <QClipboard>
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

}  // namespace

int preview_height(int width, int height) {
    const double r = static_cast<double>(width) / yulan_picture_size_width;
    return static_cast<int>(std::trunc(static_cast<double>(height) / r));
}

QString yulan_file(const QString& output_folder) { return output_folder + QStringLiteral("/yulan.png"); }

QImage preview_picture(spreadsheet::Worksheet& sheet, GeneratorState& state) {
    sheet.used_range().copy_picture();
    sheet.paste();
    sheet.picture(0).copy();
    const QImage copied = clipboard_picture();
    const int height = preview_height(copied.width(), copied.height());
    sheet.picture(0).remove();
    // The picture goes from the clipboard to the scaling as it is, and the pane shows the scaled
    // picture that yulan.png holds: PNG is lossless, so reading either file back would give the
    // same pixels at the cost of decoding a whole tall sheet.
    state.photo_yulan = platform::lanczos_scaled(copied, yulan_picture_size_width, height);
    platform::write_png_quickly(state.photo_yulan, yulan_file(state.output_folder));
    return state.photo_yulan;
}

QImage placeholder_picture(GeneratorState& state) {
    const QString file = state.data_folder + QStringLiteral("/print_preview.png");
    state.print_preview_img = platform::read_picture(file, max_preview_pane_picture_size).image;
    return state.print_preview_img;
}

}  // namespace worksheet
