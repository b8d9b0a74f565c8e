#include "xlsx_writer.h"

#include "model/a1_notation.h"
#include "model/engine_error.h"
#include "model/workbook_path.h"
#include "freed_heap_policy.h"
#include "replacement_file.h"
#include "text_escapes.h"
#include "xlsx_formats.h"

#include <QDir>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <cerrno>
#include <memory>

namespace spreadsheet {
namespace {

const QString save_operation = QStringLiteral("SaveAs");

[[noreturn]] void refuse(const QString& reason, const QString& chinese_reason = QStringLiteral("无法保存文件")) {
    throw EngineError(save_operation, reason, chinese_reason);
}

// Names the failed step only when there is a failure: the names cost more than the writing.
template <typename Describe>
void check(lxw_error error, Describe&& describe) {
    if (error == LXW_NO_ERROR) return;
    const int system_error = errno;
    refuse(describe() + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error)),
           QStringLiteral("无法保存文件：") + chinese_system_reason(system_error));
}

struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookFree>;

void write_column_widths(lxw_worksheet* worksheet, const SheetData& sheet) {
    auto run = sheet.column_widths.begin();
    while (run != sheet.column_widths.end()) {
        auto end = std::next(run);
        int last = run->first;
        while (end != sheet.column_widths.end() && end->first == last + 1 && end->second == run->second) {
            last = end->first;
            ++end;
        }
        check(worksheet_set_column(worksheet, lxw_col_t(run->first), lxw_col_t(last), run->second, nullptr),
              [&] { return QStringLiteral("column width of %1").arg(column_letters(run->first)); });
        run = end;
    }
}

// Merges only record their ranges: with no text and no format libxlsxwriter writes no cell.
void write_merges(lxw_worksheet* worksheet, const SheetData& sheet) {
    for (const auto& merge : sheet.merges)
        check(worksheet_merge_range(worksheet, lxw_row_t(merge.first_row), lxw_col_t(merge.first_column),
                                    lxw_row_t(merge.last_row), lxw_col_t(merge.last_column), "", nullptr),
              [&] { return QStringLiteral("merge %1").arg(range_reference(merge)); });
}

void write_cell(lxw_worksheet* worksheet, CellAddress address, const Cell& cell, lxw_format* format,
                const SheetData& sheet) {
    const auto row = lxw_row_t(address.row);
    const auto column = lxw_col_t(address.column);
    lxw_error error = LXW_NO_ERROR;
    if (!cell.value.isEmpty())
        error = worksheet_write_string(worksheet, row, column, escaped_text(cell.value).toUtf8().constData(), format);
    else if (format)
        error = worksheet_write_blank(worksheet, row, column, format);
    check(error, [&] { return QStringLiteral("cell %1 of sheet %2").arg(cell_reference(address), sheet.name); });
}

// Rows in order, each with its height first and then its cells, as the constant-memory mode of
// libxlsxwriter wants them.
void write_rows(lxw_worksheet* worksheet, const SheetData& sheet, XlsxFormats& formats) {
    auto height = sheet.row_heights.begin();
    auto cell = sheet.cells.begin();
    while (height != sheet.row_heights.end() || cell != sheet.cells.end()) {
        const int row = cell == sheet.cells.end() ? height->first
                        : height == sheet.row_heights.end() ? cell->first.row
                                                            : std::min(height->first, cell->first.row);
        if (height != sheet.row_heights.end() && height->first == row) {
            check(worksheet_set_row(worksheet, lxw_row_t(row), height->second, nullptr),
                  [&] { return QStringLiteral("height of row %1").arg(row + 1); });
            ++height;
        }
        for (; cell != sheet.cells.end() && cell->first.row == row; ++cell)
            write_cell(worksheet, cell->first, cell->second, formats.format_for(cell->second), sheet);
    }
}

void write_sheet(lxw_workbook* workbook, const SheetData& sheet, XlsxFormats& formats, bool active) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.toUtf8().constData());
    if (!worksheet) refuse(QStringLiteral("cannot add the sheet \"%1\"").arg(sheet.name));
    write_column_widths(worksheet, sheet);
    write_merges(worksheet, sheet);
    write_rows(worksheet, sheet, formats);
    if (active) worksheet_activate(worksheet);
}

void write_package(const WorkbookView& workbook, const QByteArray& file) {
    keep_freed_heap_for_saves();
    lxw_workbook_options options{};
    WorkbookHandle book(workbook_new_opt(file.constData(), &options));
    if (!book) refuse(QStringLiteral("cannot start a new workbook file"));
    XlsxFormats formats(book.get());
    for (size_t i = 0; i < workbook.sheets.size(); ++i)
        write_sheet(book.get(), *workbook.sheets[i], formats, int(i) == workbook.active_sheet);
    check(workbook_close(book.release()), [] { return QStringLiteral("cannot write the workbook file"); });   // frees it
}

}  // namespace

QString save_xlsx(const WorkbookView& workbook, const QString& path) {
    if (QFileInfo(path).fileName().isEmpty())
        refuse(QStringLiteral("the path %1 names no file").arg(QDir::toNativeSeparators(path)));
    if (workbook.sheets.empty()) refuse(QStringLiteral("the workbook has no sheet"));
    const QString target = workbook_file_path(path);
    ReplacementFile file(target, save_operation);
    write_package(workbook, file.temporary_path());
    file.commit();
    return target;
}

QString save_xlsx(const WorkbookData& workbook, const QString& path) {
    WorkbookView view;
    for (const auto& sheet : workbook.sheets) view.sheets.push_back(&sheet);
    view.active_sheet = workbook.active_sheet;
    return save_xlsx(view, path);
}

}  // namespace spreadsheet
