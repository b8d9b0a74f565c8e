// How long the preview picture of a full sheet takes: a word sheet of 2 × 165 items with a
// hairline grid, and a sentence sheet of 165 merged rows holding line breaks.
#include "benchmark_run.h"
#include "headless_devices.h"
#include "picture/range_picture.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace spreadsheet {
namespace {

constexpr int items_per_column = 165;
constexpr BorderLine hairline{xl_continuous, xl_hairline};

void add_title_block(SheetData& sheet) {
    sheet.cells[{0, 0}].value = QStringLiteral("Unit 1-8 单词");
    sheet.cells[{0, 0}].format.font_size = 12;
    sheet.cells[{0, 0}].format.horizontal_alignment = xl_center;
    sheet.cells[{1, 0}].value = QStringLiteral("    班级                 姓名                 时间                 得分    ");
    sheet.cells[{1, 0}].format.horizontal_alignment = xl_center;
    sheet.merges.push_back({0, 0, 0, 1});
    sheet.merges.push_back({1, 0, 1, 1});
    sheet.column_widths = {{0, 43}, {1, 43}};
}

SheetData word_sheet() {
    SheetData sheet;
    add_title_block(sheet);
    for (int row = 2; row < 2 + items_per_column; ++row) {
        for (int column = 0; column < 2; ++column) {
            Cell& cell = sheet.cells[{row, column}];
            cell.value = QStringLiteral("%1. 苹果 ____________").arg((row - 2) + column * items_per_column + 1);
            cell.format.left = cell.format.top = cell.format.bottom = cell.format.right = hairline;
        }
    }
    for (int row = 0; row < 2 + items_per_column; ++row) sheet.row_heights[row] = 24.8;
    return sheet;
}

SheetData sentence_sheet() {
    SheetData sheet;
    add_title_block(sheet);
    for (int row = 2; row < 2 + items_per_column; ++row) {
        sheet.cells[{row, 0}].value =
            QStringLiteral("%1. is, what, this, ?\n___________________________________").arg(row - 1);
        sheet.merges.push_back({row, 0, row, 1});
        sheet.row_heights[row] = 70;
    }
    sheet.row_heights[0] = sheet.row_heights[1] = 24.8;
    return sheet;
}

void picture_of(benchmark::State& state, const SheetData& sheet) {
    const CellRange range = *sheet.used_range();
    for (auto _ : state) benchmark::DoNotOptimize(render_range_picture(sheet, range));
    const QImage picture = render_range_picture(sheet, range);
    state.counters["width"] = picture.width();
    state.counters["height"] = picture.height();
}

void BM_WordSheetPicture(benchmark::State& state) { picture_of(state, word_sheet()); }
void BM_SentenceSheetPicture(benchmark::State& state) { picture_of(state, sentence_sheet()); }

// The floor under the sentence sheet's figure: a new white picture of its size, nothing drawn.
void BM_BlankPictureOfSentenceSheetSize(benchmark::State& state) {
    for (auto _ : state) {
        QImage picture(612, 15411, QImage::Format_RGB32);
        picture.fill(Qt::white);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

BENCHMARK(BM_WordSheetPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SentenceSheetPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankPictureOfSentenceSheetSize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace spreadsheet

int main(int argc, char** argv) {
    bench::use_headless_devices();
    QGuiApplication application(argc, argv);
    return bench::run_benchmarks(argc, argv);
}
