#include "worksheet_reader.h"

#include "model/a1_notation.h"
#include "model/engine_error.h"
#include "model/sheet_editing.h"
#include "reader_limits.h"
#include "string_items.h"
#include "xml_parts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace spreadsheet {
namespace {

inline constexpr double digit_pixels = 7.0;
inline constexpr double padding_pixels = 5.0;

class WorksheetReader {
public:
    WorksheetReader(const std::string& part, const WorksheetContext& context, SheetData& sheet)
        : part_(QString::fromStdString(part)), context_(context), sheet_(sheet) {}

    void read(const pugi::xml_node& worksheet) {
        for_each_child(first_child(worksheet, "cols"), "col", [&](const pugi::xml_node& col) { read_column(col); });
        for_each_child(first_child(worksheet, "sheetData"), "row", [&](const pugi::xml_node& row) { read_row(row); });
        for_each_child(first_child(worksheet, "mergeCells"), "mergeCell",
                       [&](const pugi::xml_node& merge) { read_merge(merge); });
        check_merges();
        check_used_range();
    }

private:
    // `chinese` names the fault for the teacher where it says more than that the sheet is damaged.
    [[noreturn]] void refuse(const QString& reason, const QString& chinese = {}) const {
        throw EngineError(QStringLiteral("Workbooks.Open"), QStringLiteral("the sheet %1 (%2) is corrupt: %3")
                                                                .arg(sheet_.name, part_, reason),
                          chinese.isEmpty() ? QStringLiteral("工作表“%1”已损坏").arg(sheet_.name) : chinese);
    }

    int index_attribute(const pugi::xml_node& node, const char* name, int maximum) const {
        const long long value = attribute(node, name).as_llong(0);
        if (value < 1 || value > maximum) refuse(QStringLiteral("%1=\"%2\"").arg(QLatin1String(name), attribute(node, name).value()));
        return int(value - 1);
    }

    void read_column(const pugi::xml_node& col) {
        const int first = index_attribute(col, "min", max_columns);
        const int last = index_attribute(col, "max", max_columns);
        if (last < first) refuse(QStringLiteral("a column span ends before it starts"));
        column_span_ += last - first + 1;
        if (column_span_ > reader_limits::max_column_span) refuse(QStringLiteral("too many column entries"));
        const pugi::xml_attribute width = attribute(col, "width");
        const bool hidden = xml_true(attribute(col, "hidden"));
        if (!width && !hidden) return;
        const double characters = hidden ? 0.0 : characters_of_file_width(width.as_double(-1));
        if (!(characters >= 0 && characters <= max_column_width)) refuse(QStringLiteral("a column width of %1").arg(width.value()));
        for (int column = first; column <= last; ++column) sheet_.column_widths[column] = characters;
    }

    void read_row(const pugi::xml_node& row) {
        const pugi::xml_attribute number = attribute(row, "r");
        row_ = number ? index_attribute(row, "r", max_rows) : row_ + 1;
        if (row_ >= max_rows) refuse(QStringLiteral("a row past the last row"));
        if (xml_true(attribute(row, "hidden"))) {
            count_entry();
            sheet_.row_heights[row_] = 0;
        } else if (xml_true(attribute(row, "customHeight"))) {
            const double height = attribute(row, "ht").as_double(-1);
            if (!(height >= 0 && height <= max_row_height)) refuse(QStringLiteral("a row height of %1").arg(attribute(row, "ht").value()));
            count_entry();
            sheet_.row_heights[row_] = height;
        }
        column_ = -1;
        for_each_child(row, "c", [&](const pugi::xml_node& cell) { read_cell(cell); });
    }

    void count_entry() {
        if (--context_.entries_left < 0)
            refuse(QStringLiteral("the workbook holds more than %1 cells and row heights")
                       .arg(reader_limits::max_cells_and_rows));
    }

    void read_cell(const pugi::xml_node& node) {
        const char* reference = nullptr;
        const char* type = "n";
        long long style = 0;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = local_name(a.name());
            if (name == "r") reference = a.value();
            else if (name == "t") type = a.value();
            else if (name == "s") style = a.as_llong(-1);
        }
        CellAddress address{row_, column_ + 1};
        if (reference) {
            const auto parsed = parse_cell_reference(std::string_view(reference));
            if (!parsed) refuse(QStringLiteral("the cell reference \"%1\"").arg(reference));
            address = *parsed;
        }
        if (address.column >= max_columns) refuse(QStringLiteral("a cell past the last column"));
        column_ = address.column;
        Cell cell;
        cell.value = value_of(node, type);
        if (style != 0) {
            if (style < 0 || style >= (long long)context_.cell_formats.size())
                refuse(QStringLiteral("the style index %1 points nowhere").arg(style));
            cell.format = context_.cell_formats[size_t(style)];
        }
        if (cell.value.isEmpty() && cell.format == CellFormat{}) return;
        count_entry();
        sheet_.cells.insert_or_assign(sheet_.cells.end(), address, std::move(cell));
    }

    QString value_of(const pugi::xml_node& cell, std::string_view type) const {
        if (type == "inlineStr") return string_item_text(first_child(cell, "is"));
        const char* value = first_child(cell, "v").child_value();
        if (type == "s") {
            char* end = nullptr;
            const long long index = std::strtoll(value, &end, 10);
            if (end == value || *end || index < 0 || index >= (long long)context_.shared_strings.size())
                refuse(QStringLiteral("the shared string index \"%1\" points nowhere").arg(value));
            return context_.shared_strings[size_t(index)];
        }
        if (type == "b") return std::strcmp(value, "1") == 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        QString text = xml_text(value);
        if (text.size() > max_cell_text_length) refuse(QStringLiteral("a value longer than a cell holds"));
        return text;
    }

    void read_merge(const pugi::xml_node& node) {
        if (int(sheet_.merges.size()) >= reader_limits::max_merges_per_sheet)
            refuse(QStringLiteral("more than %1 merged cells").arg(reader_limits::max_merges_per_sheet));
        const auto range = parse_range_reference(std::string_view(attribute(node, "ref").value()));
        if (!range) refuse(QStringLiteral("the merge \"%1\"").arg(attribute(node, "ref").value()));
        if (range->row_count() > 1 || range->column_count() > 1) sheet_.merges.push_back(*range);
    }

    // Merged cells must not overlap: sorted by first row, each merge meets only those still open.
    void check_merges() {
        std::vector<CellRange> merges = sheet_.merges;
        std::sort(merges.begin(), merges.end(),
                  [](const CellRange& a, const CellRange& b) { return a.first_row < b.first_row; });
        std::vector<CellRange> open;
        for (const auto& merge : merges) {
            std::erase_if(open, [&](const CellRange& m) { return m.last_row < merge.first_row; });
            for (const auto& other : open)
                if (other.intersects(merge))
                    refuse(QStringLiteral("the merged cells %1 and %2 overlap").arg(range_reference(other), range_reference(merge)));
            open.push_back(merge);
        }
    }

    // A used range past the bounds would make a print of millions of pages.
    void check_used_range() const {
        const auto used = sheet_.used_range();
        if (used && (used->row_count() > reader_limits::max_used_rows ||
                     used->column_count() > reader_limits::max_used_columns))
            refuse(QStringLiteral("the used range %1 is larger than %2 rows by %3 columns")
                       .arg(range_reference(*used))
                       .arg(reader_limits::max_used_rows)
                       .arg(reader_limits::max_used_columns),
                   QStringLiteral("工作表“%1”的区域 %2 超过 %3 行 × %4 列，太大")
                       .arg(sheet_.name, range_reference(*used))
                       .arg(reader_limits::max_used_rows)
                       .arg(reader_limits::max_used_columns));
    }

    QString part_;
    const WorksheetContext& context_;
    SheetData& sheet_;
    int row_ = -1;
    int column_ = -1;
    int64_t column_span_ = 0;
};

}  // namespace

double characters_of_file_width(double file_width) {
    if (!std::isfinite(file_width) || file_width < 0) return -1;
    const double pixels = std::round(file_width * digit_pixels);
    const double characters = pixels < digit_pixels + padding_pixels ? pixels / (digit_pixels + padding_pixels)
                                                                     : (pixels - padding_pixels) / digit_pixels;
    return std::round(characters * 100) / 100;
}

void read_worksheet(Package& package, const std::string& part, const WorksheetContext& context,
                    SheetData& sheet) {
    const auto xml = parse_part(package, part);
    if (!xml)
        throw EngineError(QStringLiteral("Workbooks.Open"),
                          QStringLiteral("the sheet %1 has no part %2").arg(sheet.name, QString::fromStdString(part)),
                          QStringLiteral("工作表“%1”缺失").arg(sheet.name));
    WorksheetReader(part, context, sheet).read(first_child(xml->document, "worksheet"));
}

}  // namespace spreadsheet
