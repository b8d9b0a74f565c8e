#pragma once
// Border lines of the object model (LineStyle and Weight) and their names in .xlsx files.

#include "sheet_data.h"

#include <string_view>

namespace spreadsheet {

bool is_line_style(int line_style);   // xl_continuous, xl_dash, …, xl_line_style_none
bool is_border_weight(int weight);    // xl_hairline, xl_thin, xl_medium, xl_thick

// Border styles of the file format, in its own order (that of ST_BorderStyle).
enum class XlsxBorderStyle {
    none, thin, medium, dashed, dotted, thick, double_line, hair, medium_dashed, dash_dot,
    medium_dash_dot, dash_dot_dot, medium_dash_dot_dot, slant_dash_dot
};

XlsxBorderStyle xlsx_border_style(const BorderLine& line);
std::string_view xlsx_border_style_name(XlsxBorderStyle style);   // "hair", "thin", …
// The line a style name stands for; an unknown or empty name is no line.
BorderLine border_line_from_xlsx(std::string_view name);

}  // namespace spreadsheet
