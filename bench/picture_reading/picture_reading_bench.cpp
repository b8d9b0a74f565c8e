// What each step of reading the shipped pictures costs: the chunk screening, the check that the
// pixel data inflate to no more than the rows, the PNG decoder on the screened file, the whole
// reading, and Qt's decoder on the file as it is, which the program used before the screening.
// Each runs over every PNG of the data folder (all_shipped) and over the largest alone (largest).

#include "benchmark_run.h"

#include "picture_file.h"
#include "pixel_data_inflation.h"
#include "png_chunks.h"
#include "png_header.h"
#include "png_screening.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <vector>

namespace {

struct Shipped {
    QByteArray file;
    QSize size;
};

std::vector<Shipped> all_shipped() {
    std::vector<Shipped> pictures;
    QDirIterator files(QStringLiteral(SHIPPED_DATA_FOLDER), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        if (const std::optional<platform::PngHeader> header = platform::png_header(bytes)) pictures.push_back({bytes, header->size()});
    }
    return pictures;
}

std::vector<Shipped> largest_shipped() {
    const std::vector<Shipped> all = all_shipped();
    if (all.empty()) return {};
    return {*std::max_element(all.begin(), all.end(), [](const Shipped& a, const Shipped& b) {
        return qint64(a.size.width()) * a.size.height() < qint64(b.size.width()) * b.size.height();
    })};
}

std::vector<Shipped> pictures_of(benchmark::State& state) {
    std::vector<Shipped> pictures = state.range(0) == 0 ? all_shipped() : largest_shipped();
    if (pictures.empty()) state.SkipWithError("no shipped pictures in " SHIPPED_DATA_FOLDER);
    state.SetLabel(state.range(0) == 0 ? "all_shipped" : "largest");
    return pictures;
}

void inflate_pixel_data(const QByteArray& png) {
    platform::PixelDataInflation inflation(platform::pixel_data_bound(*platform::png_header(png)));
    platform::PngChunkWalk walk(png);
    while (const std::optional<platform::PngChunk> chunk = walk.next())
        if (chunk->type == "IDAT") inflation.feed(chunk->data);
    benchmark::DoNotOptimize(inflation.inflated());
}

// Qt's decoder as the program used it before the screening: chosen from the content.
QImage decoded_by_qt(QByteArray file) {
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

void BM_ScreenChunks(benchmark::State& state) {
    const std::vector<Shipped> pictures = pictures_of(state);
    for (auto _ : state)
        for (const Shipped& picture : pictures) benchmark::DoNotOptimize(platform::chunks_that_draw(picture.file));
}

void BM_CheckInflation(benchmark::State& state) {
    const std::vector<Shipped> pictures = pictures_of(state);
    for (auto _ : state)
        for (const Shipped& picture : pictures) inflate_pixel_data(picture.file);
}

void BM_DecodeScreened(benchmark::State& state) {
    std::vector<QByteArray> screened;
    for (const Shipped& picture : pictures_of(state)) screened.push_back(*platform::chunks_that_draw(picture.file));
    for (auto _ : state)
        for (const QByteArray& png : screened) benchmark::DoNotOptimize(platform::decoded_as(png, "png"));
}

void BM_ReadPicture(benchmark::State& state) {
    const std::vector<Shipped> pictures = pictures_of(state);
    for (auto _ : state)
        for (const Shipped& picture : pictures) benchmark::DoNotOptimize(platform::decode_picture(picture.file, picture.size));
}

void BM_QtDecodeUnscreened(benchmark::State& state) {
    const std::vector<Shipped> pictures = pictures_of(state);
    for (auto _ : state)
        for (const Shipped& picture : pictures) benchmark::DoNotOptimize(decoded_by_qt(picture.file));
}

BENCHMARK(BM_ScreenChunks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckInflation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeScreened)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtDecodeUnscreened)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return bench::run_benchmarks(argc, argv);
}
