#include "resource_pictures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

constexpr int channels = 4;   // RGBA

void fill_row(std::vector<png_byte>& row, const ResourcePictures& pictures, std::minstd_rand& random) {
    if (!pictures.noise) return;
    for (png_byte& byte : row) byte = static_cast<png_byte>(random());
}

// A zTXt chunk's data: a keyword, the compression method and 7.9 MB of one letter deflated.
QByteArray compressed_note() {
    const QByteArray text(7'900'000, 'a');
    uLongf packed = compressBound(static_cast<uLong>(text.size()));
    QByteArray note = QByteArray("Comment") + '\0' + '\0';
    const qsizetype start = note.size();
    note.resize(start + static_cast<qsizetype>(packed));
    compress2(reinterpret_cast<Bytef*>(note.data() + start), &packed, reinterpret_cast<const Bytef*>(text.constData()),
              static_cast<uLong>(text.size()), Z_BEST_COMPRESSION);
    note.resize(start + static_cast<qsizetype>(packed));
    return note;
}

void write_notes(png_structp png, int notes) {
    static const QByteArray note = compressed_note();
    for (int index = 0; index < notes; ++index)
        png_write_chunk(png, reinterpret_cast<png_const_bytep>("zTXt"), reinterpret_cast<png_const_bytep>(note.constData()),
                        static_cast<std::size_t>(note.size()));
}

QByteArray deployment_json(int bundles) {
    QByteArray json = R"({"resource_bundles": [)";
    for (int index = 0; index < bundles; ++index) {
        if (index > 0) json += ',';
        json += QStringLiteral(R"({"title_picture": "title_%1.png", "link_text": "网盘：https://share.example/%1", "code": "ab12"})")
                    .arg(index)
                    .toUtf8();
    }
    return json + "]}";
}

}  // namespace

void write_png(const QString& path, const ResourcePictures& pictures, unsigned seed) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(QFile::encodeName(path).constData(), "wb"), std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path.toStdString());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, pictures.noise ? 0 : 6);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, pictures.size.width(), pictures.size.height(), pictures.bits, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    write_notes(png, pictures.notes);
    std::vector<png_byte> row(static_cast<std::size_t>(pictures.size.width()) * channels * pictures.bits / 8, 0x80);
    std::minstd_rand random(seed);
    for (int y = 0; y < pictures.size.height(); ++y) {
        fill_row(row, pictures, random);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

std::optional<ResourcePictures> parse_resource_pictures(const QString& text) {
    static const QRegularExpression shape(QStringLiteral(R"(^(\d+)x(\d+),(8|16),(\d+)(,flat)?(,notes=(\d+))?$)"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return ResourcePictures{{match.captured(1).toInt(), match.captured(2).toInt()}, match.captured(3).toInt(),
                            match.captured(4).toInt(), !match.hasCaptured(5), match.captured(7).toInt()};
}

QStringList write_bundle_deployment(const QString& data_folder, int bundles) {
    const QDir data(data_folder);
    data.mkpath(QStringLiteral("resource"));
    QFile deployment(data.filePath(QStringLiteral("deployment.json")));
    if (!deployment.open(QIODevice::WriteOnly | QIODevice::Truncate) || deployment.write(deployment_json(bundles)) < 0)
        throw std::runtime_error("cannot write " + deployment.fileName().toStdString());
    QStringList title_pictures;
    for (int index = 0; index < bundles; ++index)
        title_pictures.push_back(data.filePath(QStringLiteral("resource/title_%1.png").arg(index)));
    return title_pictures;
}

void write_resource_pictures(const QString& data_folder, const ResourcePictures& pictures) {
    unsigned seed = 1;
    write_png(QDir(data_folder).filePath(QStringLiteral("resource_img.png")), pictures, seed++);
    for (const QString& title_picture : write_bundle_deployment(data_folder, pictures.bundles))
        write_png(title_picture, pictures, seed++);
}

}  // namespace bench
