#include "picture/range_picture.h"

#include "model/engine_error.h"
#include "picture/cell_painter.h"
#include "picture/range_geometry.h"

#include <QGuiApplication>
#include <QPainter>

namespace spreadsheet {

namespace {

const QString operation = QStringLiteral("CopyPicture");
constexpr int dots_per_meter_at_96_dpi = 3780;

void check_range(const CellRange& range) {
    const bool inside = range.first_row >= 0 && range.first_column >= 0 &&
                        range.last_row < max_rows && range.last_column < max_columns;
    if (!inside || range.first_row > range.last_row || range.first_column > range.last_column)
        throw EngineError(operation, QStringLiteral("the range lies outside the sheet"),
                          QStringLiteral("区域超出了工作表"));
}

}  // namespace

QImage render_range_picture(const SheetData& sheet, const CellRange& range, std::vector<PlacedLine>* placed) {
    check_range(range);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EngineError(operation, QStringLiteral("drawing needs a running QGuiApplication"),
                          QStringLiteral("无法绘制预览图"));
    const RangeGeometry geometry(sheet, range);
    if (geometry.width() == 0 || geometry.height() == 0)
        throw EngineError(operation, QStringLiteral("the range has no visible cells"),
                          QStringLiteral("区域里没有可见的单元格"));
    QImage picture(geometry.width(), geometry.height(), QImage::Format_RGB32);
    if (picture.isNull())
        throw EngineError(operation, QStringLiteral("the range is too large for a picture"),
                          QStringLiteral("区域太大，无法生成图片"));
    picture.setDotsPerMeterX(dots_per_meter_at_96_dpi);
    picture.setDotsPerMeterY(dots_per_meter_at_96_dpi);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    paint_cells(painter, sheet, geometry, {}, placed);
    return picture;
}

}  // namespace spreadsheet
