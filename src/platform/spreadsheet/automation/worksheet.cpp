// Worksheet and Picture: naming, ranges, selection, deletion and picture objects of one sheet.
#include "spreadsheet.h"

#include "clipboard_access.h"
#include "model/a1_notation.h"
#include "model/sheet_names.h"
#include "operation_names.h"

#include <QClipboard>

#include <atomic>

namespace spreadsheet {

Worksheet::Worksheet(Workbook& workbook, SheetData data)
    : workbook_(&workbook), data_(std::move(data)), id_(next_revision()), revision_(next_revision()) {}

std::uint64_t Worksheet::next_revision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

void Worksheet::edited() {
    revision_ = next_revision();
    workbook_->sheet_edited();
}

QString Worksheet::name() const { return data_.name; }

void Worksheet::set_name(const QString& name) {
    const QString operation = sheet_operation(data_.name, "Name");
    if (const QString problem = sheet_name_problem(name); !problem.isEmpty())
        throw EngineError(operation, problem, QStringLiteral("工作表名称不可用：“%1”").arg(name));
    for (int i = 0; i < workbook_->sheet_count(); ++i) {
        const Worksheet& other = workbook_->sheet(i);
        if (&other != this && same_sheet_name(other.name(), name))
            throw EngineError(operation,
                              QStringLiteral("the workbook already has a sheet named \"%1\"").arg(other.name()),
                              QStringLiteral("已有名为“%1”的工作表").arg(other.name()));
    }
    edit([&](SheetData& data) { data.name = name; });
}

Range Worksheet::range(const QString& a1) {
    const auto range = parse_range_reference(a1);
    if (!range)
        throw EngineError(QStringLiteral("Range(\"%1\")").arg(a1),
                          QStringLiteral("not a cell or a range in A1 notation"),
                          QStringLiteral("不是单元格或区域的地址：“%1”").arg(a1));
    return Range(*this, *range);
}

Range Worksheet::used_range() { return Range(*this, data_.used_range().value_or(CellRange{})); }

void Worksheet::select() { workbook_->sheet_selected(*this); }

void Worksheet::remove() {
    if (workbook_->sheet_count() == 1)
        throw EngineError(sheet_operation(data_.name, "Delete"),
                          QStringLiteral("a workbook keeps at least one sheet"),
                          QStringLiteral("工作簿至少要保留一张工作表"));
    workbook_->sheet_removed(*this);   // destroys this sheet
}

Picture Worksheet::paste() {
    const QString operation = sheet_operation(data_.name, "Paste");
    const QImage image = clipboard_for(operation).image();
    if (image.isNull())
        throw EngineError(operation, QStringLiteral("the clipboard holds no picture"),
                          QStringLiteral("剪贴板上没有图片"));
    // Without a destination the picture lands at the active cell, which stays A1 here.
    edit([&](SheetData& data) { data.pictures.push_back({image, CellAddress{}}); });
    return Picture(*this, picture_count() - 1);
}

int Worksheet::picture_count() const { return static_cast<int>(data_.pictures.size()); }

Picture Worksheet::picture(int index) {
    if (index < 0 || index >= picture_count())
        throw EngineError(sheet_operation(data_.name, "Pictures"),
                          QStringLiteral("there is no picture %1; the sheet holds %2")
                              .arg(index + 1).arg(picture_count()),
                          QStringLiteral("没有第 %1 张图片").arg(index + 1));
    return Picture(*this, index);
}

const SheetData& Worksheet::data() const { return data_; }

Picture::Picture(Worksheet& sheet, int index) : sheet_(&sheet), index_(index) {}

void Picture::copy() {
    QClipboard& clipboard = clipboard_for(sheet_operation(sheet_->name(), "Pictures.Copy"));
    sheet_->picture(index_);   // refuses a picture that is gone
    clipboard.setImage(sheet_->data().pictures[index_].image);
}

void Picture::remove() {
    sheet_->picture(index_);   // refuses a picture that is gone
    sheet_->edit([&](SheetData& data) { data.pictures.erase(data.pictures.begin() + index_); });
}

}  // namespace spreadsheet
