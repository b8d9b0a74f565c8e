#pragma once
// The spreadsheet engine's in-memory model: what one workbook holds, independent of how it
// is driven (the object model), saved (.xlsx), pictured or printed.

#include <QImage>
#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace spreadsheet {

// Values of the automation interface that the builds use.
inline constexpr int xl_edge_left = 7;
inline constexpr int xl_edge_top = 8;
inline constexpr int xl_edge_bottom = 9;
inline constexpr int xl_edge_right = 10;
inline constexpr int xl_inside_vertical = 11;
inline constexpr int xl_inside_horizontal = 12;
inline constexpr int xl_line_style_none = -4142;
inline constexpr int xl_continuous = 1;
inline constexpr int xl_dash = -4115;
inline constexpr int xl_dash_dot = 4;
inline constexpr int xl_dash_dot_dot = 5;
inline constexpr int xl_dot = -4118;
inline constexpr int xl_double = -4119;
inline constexpr int xl_slant_dash_dot = 13;
inline constexpr int xl_hairline = 1;
inline constexpr int xl_thin = 2;
inline constexpr int xl_medium = -4138;
inline constexpr int xl_thick = 4;
inline constexpr int xl_general = 1;     // horizontal alignment: the application's default
inline constexpr int xl_left = -4131;
inline constexpr int xl_center = -4108;
inline constexpr int xl_right = -4152;

// The application's own defaults and limits.
inline constexpr char declared_font_name[] = "Calibri";  // the font a saved workbook declares
inline constexpr double default_font_size = 11.0;        // points
inline constexpr double default_row_height = 14.25;      // points
inline constexpr double default_column_width = 8.43;     // character widths of the standard font
inline constexpr double max_column_width = 255.0;
inline constexpr double max_row_height = 409.0;
inline constexpr int max_rows = 1048576;
inline constexpr int max_columns = 16384;

// Zero-based cell position.
struct CellAddress {
    int row = 0;
    int column = 0;
    auto operator<=>(const CellAddress&) const = default;
};

// Zero-based, inclusive rectangle of cells.
struct CellRange {
    int first_row = 0;
    int first_column = 0;
    int last_row = 0;
    int last_column = 0;
    bool operator==(const CellRange&) const = default;
    bool contains(CellAddress cell) const {
        return cell.row >= first_row && cell.row <= last_row && cell.column >= first_column &&
               cell.column <= last_column;
    }
    bool intersects(const CellRange& other) const {
        return first_row <= other.last_row && other.first_row <= last_row &&
               first_column <= other.last_column && other.first_column <= last_column;
    }
    int row_count() const { return last_row - first_row + 1; }
    int column_count() const { return last_column - first_column + 1; }
};

// One edge of one cell. line_style xl_line_style_none means no line.
struct BorderLine {
    int line_style = xl_line_style_none;
    int weight = xl_thin;
    bool visible() const { return line_style != xl_line_style_none; }
    bool operator==(const BorderLine&) const = default;
};

struct CellFormat {
    std::optional<double> font_size;     // unset: default_font_size
    int horizontal_alignment = xl_general;
    bool wrap_text = false;              // also implied by a line break in the value
    BorderLine left, top, bottom, right;
    bool operator==(const CellFormat&) const = default;
    double effective_font_size() const { return font_size.value_or(default_font_size); }
};

struct Cell {
    QString value;
    CellFormat format;
    bool wraps() const { return format.wrap_text || value.contains(QLatin1Char('\n')); }
};

// A picture object floating on a sheet, anchored at a cell.
struct PictureObject {
    QImage image;
    CellAddress anchor;
};

struct SheetData {
    QString name;
    std::map<CellAddress, Cell> cells;        // only cells that have a value or a format
    std::vector<CellRange> merges;
    std::map<int, double> row_heights;        // points, by zero-based row
    std::map<int, double> column_widths;      // character widths, by zero-based column
    std::vector<PictureObject> pictures;

    double row_height(int row) const {
        auto it = row_heights.find(row);
        return it == row_heights.end() ? default_row_height : it->second;
    }
    double column_width(int column) const {
        auto it = column_widths.find(column);
        return it == column_widths.end() ? default_column_width : it->second;
    }
    // The merge that covers the cell, if any.
    const CellRange* merge_at(CellAddress cell) const {
        for (const auto& merge : merges)
            if (merge.contains(cell)) return &merge;
        return nullptr;
    }
    // The smallest rectangle holding every cell with a value or a format; nullopt when none.
    std::optional<CellRange> used_range() const {
        if (cells.empty()) return std::nullopt;
        CellRange range{cells.begin()->first.row, cells.begin()->first.column,
                        cells.begin()->first.row, cells.begin()->first.column};
        for (const auto& [address, cell] : cells) {
            range.first_row = std::min(range.first_row, address.row);
            range.last_row = std::max(range.last_row, address.row);
            range.first_column = std::min(range.first_column, address.column);
            range.last_column = std::max(range.last_column, address.column);
        }
        for (const auto& merge : merges) {
            if (!range.intersects(merge)) continue;
            range.first_row = std::min(range.first_row, merge.first_row);
            range.last_row = std::max(range.last_row, merge.last_row);
            range.first_column = std::min(range.first_column, merge.first_column);
            range.last_column = std::max(range.last_column, merge.last_column);
        }
        return range;
    }
};

struct WorkbookData {
    std::vector<SheetData> sheets;   // in tab order
    int active_sheet = 0;            // index into sheets: the selected sheet
};

}  // namespace spreadsheet
