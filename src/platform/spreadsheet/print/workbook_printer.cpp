#include "print/workbook_printer.h"

#include "model/engine_error.h"
#include "picture/cell_painter.h"
#include "picture/range_geometry.h"
#include "print/sheet_pages.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace spreadsheet {

namespace {

const QString operation = QStringLiteral("PrintOut");

// The spreadsheet program's default page: A4 portrait, 0.7 in at the sides, 0.75 in above and below.
QPageLayout default_page_layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(0.7, 0.75, 0.7, 0.75), QPageLayout::Inch);
}

struct PrintedPage {
    const SheetData* sheet;
    CellRange cells;
};

// More pages than a print of the largest workbook a build writes (3000 pages) by far: refused
// before any page is made, so a hostile file cannot make the job endless.
inline constexpr long long max_printed_pages = 10000;

void check_page_count(const WorkbookData& workbook, QSizeF printable) {
    long long count = 0;
    for (const SheetData& sheet : workbook.sheets) {
        count += sheet_page_count(sheet, printable);
        if (count > max_printed_pages)
            throw EngineError(operation, QStringLiteral("the workbook would print more than %1 pages").arg(max_printed_pages),
                              QStringLiteral("工作簿超过 %1 页，无法打印").arg(max_printed_pages));
    }
}

std::vector<PrintedPage> workbook_pages(const WorkbookData& workbook, QSizeF printable) {
    check_page_count(workbook, printable);
    std::vector<PrintedPage> pages;
    for (const SheetData& sheet : workbook.sheets)
        for (const CellRange& cells : sheet_pages(sheet, printable)) pages.push_back({&sheet, cells});
    return pages;
}

// The printable area in 96-dpi pixels: a point is 96/72 of them, which gives 100 % scale.
QSizeF printable_pixels(const QPageLayout& layout) {
    return layout.paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
}

void set_up_page(QPrinter& printer) {
    printer.setFullPage(false);
    if (!printer.setPageLayout(default_page_layout()))
        throw EngineError(operation,
                          QStringLiteral("the printer %1 does not take A4 pages").arg(printer.printerName()),
                          QStringLiteral("打印机“%1”不支持 A4 纸").arg(printer.printerName()));
}

[[noreturn]] void refuse_job(const QPrinter& printer) {
    throw EngineError(operation, QStringLiteral("the printer %1 refused the job").arg(printer.printerName()),
                      QStringLiteral("打印机“%1”拒绝了打印任务").arg(printer.printerName()));
}

void print_pages(QPrinter& printer, const std::vector<PrintedPage>& pages, std::vector<PlacedLine>* placed) {
    QPainter painter;
    if (!painter.begin(&printer)) refuse_job(printer);
    const QRectF page_area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    for (size_t index = 0; index < pages.size(); ++index) {
        if (index > 0 && !printer.newPage())
            throw EngineError(operation, QStringLiteral("the printer stopped at page %1").arg(index + 1),
                              QStringLiteral("打印机在第 %1 页停止了").arg(index + 1));
        // A column or row larger than the page is cut at the page's edge.
        painter.setClipRect(page_area);
        paint_cells(painter, *pages[index].sheet, RangeGeometry(*pages[index].sheet, pages[index].cells), {}, placed);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) refuse_job(printer);
}

}  // namespace

void print_workbook(const WorkbookData& workbook, const QString& document_name, std::vector<PlacedLine>* placed) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EngineError(operation, QStringLiteral("printing needs a running QGuiApplication"),
                          QStringLiteral("无法启动打印"));
    const QPrinterInfo destination = QPrinterInfo::defaultPrinter();
    if (destination.isNull())
        throw EngineError(operation, QStringLiteral("there is no default printer"),
                          QStringLiteral("没有默认打印机"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(destination.printerName());
    printer.setDocName(document_name);
    print_workbook_on(printer, workbook, placed);
}

void print_workbook_on(QPrinter& printer, const WorkbookData& workbook, std::vector<PlacedLine>* placed) {
    const auto pages = workbook_pages(workbook, printable_pixels(default_page_layout()));
    if (pages.empty())
        throw EngineError(operation, QStringLiteral("the workbook has nothing to print"),
                          QStringLiteral("工作簿里没有可打印的内容"));
    set_up_page(printer);
    print_pages(printer, pages, placed);
}

}  // namespace spreadsheet
