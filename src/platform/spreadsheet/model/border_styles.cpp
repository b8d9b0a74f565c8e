#include "border_styles.h"

#include <array>

namespace spreadsheet {
namespace {

using S = XlsxBorderStyle;

struct StyleName {
    XlsxBorderStyle style;
    std::string_view name;
    BorderLine line;   // the line this style reads back as
};

constexpr std::array style_names{
    StyleName{S::none, "none", {xl_line_style_none, xl_thin}},
    StyleName{S::thin, "thin", {xl_continuous, xl_thin}},
    StyleName{S::medium, "medium", {xl_continuous, xl_medium}},
    StyleName{S::dashed, "dashed", {xl_dash, xl_thin}},
    StyleName{S::dotted, "dotted", {xl_dot, xl_thin}},
    StyleName{S::thick, "thick", {xl_continuous, xl_thick}},
    StyleName{S::double_line, "double", {xl_double, xl_thick}},
    StyleName{S::hair, "hair", {xl_continuous, xl_hairline}},
    StyleName{S::medium_dashed, "mediumDashed", {xl_dash, xl_medium}},
    StyleName{S::dash_dot, "dashDot", {xl_dash_dot, xl_thin}},
    StyleName{S::medium_dash_dot, "mediumDashDot", {xl_dash_dot, xl_medium}},
    StyleName{S::dash_dot_dot, "dashDotDot", {xl_dash_dot_dot, xl_thin}},
    StyleName{S::medium_dash_dot_dot, "mediumDashDotDot", {xl_dash_dot_dot, xl_medium}},
    StyleName{S::slant_dash_dot, "slantDashDot", {xl_slant_dash_dot, xl_medium}},
};

bool heavy(int weight) { return weight == xl_medium || weight == xl_thick; }

}  // namespace

bool is_line_style(int line_style) {
    switch (line_style) {
    case xl_continuous: case xl_dash: case xl_dash_dot: case xl_dash_dot_dot: case xl_dot:
    case xl_double: case xl_slant_dash_dot: case xl_line_style_none:
        return true;
    default:
        return false;
    }
}

bool is_border_weight(int weight) {
    return weight == xl_hairline || weight == xl_thin || weight == xl_medium || weight == xl_thick;
}

XlsxBorderStyle xlsx_border_style(const BorderLine& line) {
    switch (line.line_style) {
    case xl_continuous:
        if (line.weight == xl_hairline) return S::hair;
        if (line.weight == xl_medium) return S::medium;
        if (line.weight == xl_thick) return S::thick;
        return S::thin;
    case xl_dash: return heavy(line.weight) ? S::medium_dashed : S::dashed;
    case xl_dash_dot: return heavy(line.weight) ? S::medium_dash_dot : S::dash_dot;
    case xl_dash_dot_dot: return heavy(line.weight) ? S::medium_dash_dot_dot : S::dash_dot_dot;
    case xl_dot: return S::dotted;
    case xl_double: return S::double_line;
    case xl_slant_dash_dot: return S::slant_dash_dot;
    default: return S::none;
    }
}

std::string_view xlsx_border_style_name(XlsxBorderStyle style) {
    return style_names[static_cast<size_t>(style)].name;
}

BorderLine border_line_from_xlsx(std::string_view name) {
    for (const auto& entry : style_names)
        if (entry.name == name) return entry.line;
    return {};
}

}  // namespace spreadsheet
