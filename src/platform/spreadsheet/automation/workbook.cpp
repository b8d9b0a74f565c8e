// Workbook: its sheets in tab order, the active sheet, save, close and print.
#include "spreadsheet.h"

#include "model/sheet_names.h"
#include "operation_names.h"
#include "picture/text_measure.h"
#include "print/workbook_printer.h"
#include "xlsx/xlsx_writer.h"

#include <QFileInfo>

#include <algorithm>

namespace spreadsheet {

Workbook::Workbook(Application& application) : application_(&application) {}

Workbook::~Workbook() = default;

TextMeasure& Workbook::text_measure(const QString& operation) {
    if (!text_measure_) text_measure_ = std::make_unique<TextMeasure>(operation);
    return *text_measure_;
}

QString Workbook::name() const { return path_.isEmpty() ? untitled_name_ : QFileInfo(path_).fileName(); }

int Workbook::sheet_count() const { return static_cast<int>(sheets_.size()); }

Worksheet& Workbook::sheet(int index) {
    if (index < 0 || index >= sheet_count())
        throw EngineError(QStringLiteral("Sheets(%1)").arg(index + 1),
                          QStringLiteral("there is no sheet %1; the workbook holds %2")
                              .arg(index + 1).arg(sheet_count()),
                          QStringLiteral("没有第 %1 张工作表").arg(index + 1));
    return *sheets_[index];
}

Worksheet& Workbook::sheet(const QString& name) {
    for (auto& sheet : sheets_)
        if (same_sheet_name(sheet->name(), name)) return *sheet;
    throw EngineError(QStringLiteral("Sheets(\"%1\")").arg(name),
                      QStringLiteral("the workbook has no sheet of that name"),
                      QStringLiteral("没有名为“%1”的工作表").arg(name));
}

Worksheet& Workbook::active_sheet() { return *sheets_.at(active_); }

Worksheet& Workbook::add_sheet() {
    SheetData data;
    data.name = next_sheet_name();
    sheets_.insert(sheets_.begin() + active_, std::unique_ptr<Worksheet>(new Worksheet(*this, std::move(data))));
    // The new sheet now stands at the active index, in front of the sheet that was active.
    application_->changed();
    return *sheets_[active_];
}

QString Workbook::next_sheet_name() {
    for (;; ++next_sheet_number_) {
        const QString name = QStringLiteral("Sheet%1").arg(next_sheet_number_);
        const bool taken = std::any_of(sheets_.begin(), sheets_.end(),
                                       [&](const auto& sheet) { return same_sheet_name(sheet->name(), name); });
        if (!taken) {
            ++next_sheet_number_;
            return name;
        }
    }
}

QString Workbook::save_as(const QString& path) {
    WorkbookView view;
    for (const auto& sheet : sheets_) view.sheets.push_back(&sheet->data());
    view.active_sheet = active_;
    path_ = save_xlsx(view, path);
    application_->changed_at_once();   // the window shows what the file holds, under its name
    return path_;
}

void Workbook::close(bool save_changes) {
    if (save_changes) {
        if (path_.isEmpty())
            throw EngineError(QStringLiteral("Close"),
                              QStringLiteral("the workbook has never been saved, so it has no file to save to"),
                              QStringLiteral("工作簿还没有保存过，没有可保存到的文件"));
        save_as(path_);
    }
    application_->workbook_closed(*this);   // destroys this workbook
}

void Workbook::print_out() { print_workbook(snapshot(), name()); }

WorkbookData Workbook::snapshot() const {
    WorkbookData data;
    data.sheets.reserve(sheets_.size());
    for (const auto& sheet : sheets_) data.sheets.push_back(sheet->data());
    data.active_sheet = active_;
    return data;
}

int Workbook::index_of(const Worksheet& sheet) const {
    auto it = std::find_if(sheets_.begin(), sheets_.end(), [&](const auto& s) { return s.get() == &sheet; });
    return static_cast<int>(it - sheets_.begin());
}

void Workbook::append_sheet(SheetData data) {
    sheets_.push_back(std::unique_ptr<Worksheet>(new Worksheet(*this, std::move(data))));
}

void Workbook::sheet_removed(Worksheet& sheet) {
    const int index = index_of(sheet);
    sheets_.erase(sheets_.begin() + index);
    // Like the application: a deleted active sheet hands over to its right neighbour, or to
    // its left one when it was the last.
    if (index < active_ || active_ == sheet_count()) --active_;
    application_->changed();
}

void Workbook::sheet_edited() { application_->changed(); }

void Workbook::sheet_selected(Worksheet& sheet) {
    active_ = index_of(sheet);
    application_->changed();
}

}  // namespace spreadsheet
