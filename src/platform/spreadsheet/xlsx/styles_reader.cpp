#include "styles_reader.h"

#include "model/border_styles.h"
#include "model/engine_error.h"
#include "reader_limits.h"
#include "xml_parts.h"

#include <array>
#include <cmath>
#include <string_view>

namespace spreadsheet {
namespace {

using Borders = std::array<BorderLine, 4>;   // left, top, bottom, right

[[noreturn]] void refuse(const QString& reason) {
    throw EngineError(QStringLiteral("Workbooks.Open"), QStringLiteral("the styles are corrupt: ") + reason,
                      QStringLiteral("文件里的格式已损坏"));
}

// The children of a list element (<fonts>, <borders>, <cellXfs>), each turned by `read`.
template <typename T, typename Read>
std::vector<T> read_list(const pugi::xml_node& styles, std::string_view list, std::string_view item, Read read) {
    std::vector<T> values;
    for_each_child(first_child(styles, list), item, [&](const pugi::xml_node& node) {
        if (int(values.size()) >= reader_limits::max_styles)
            refuse(QStringLiteral("more than %1 entries in %2").arg(reader_limits::max_styles)
                       .arg(QLatin1String(list.data(), qsizetype(list.size()))));
        values.push_back(read(node));
    });
    return values;
}

std::optional<double> font_size_of(const pugi::xml_node& font) {
    const double size = first_child(font, "sz").attribute("val").as_double(default_font_size);
    if (!std::isfinite(size) || size <= 0 || size > 409) refuse(QStringLiteral("a font size of %1").arg(size));
    if (size == default_font_size) return std::nullopt;
    return size;
}

Borders borders_of(const pugi::xml_node& border) {
    auto line = [&](std::string_view edge) {
        return border_line_from_xlsx(attribute(first_child(border, edge), "style").value());
    };
    // "start" and "end" are the newer names of the left and right edges.
    const pugi::xml_node left = first_child(border, "left");
    const pugi::xml_node right = first_child(border, "right");
    return {left ? line("left") : line("start"), line("top"), line("bottom"), right ? line("right") : line("end")};
}

int horizontal_alignment_of(std::string_view name) {
    if (name == "left") return xl_left;
    if (name == "center" || name == "centerContinuous") return xl_center;
    if (name == "right") return xl_right;
    return xl_general;
}

template <typename T>
const T& entry(const std::vector<T>& list, const pugi::xml_node& xf, const char* index_name, const T& fallback) {
    const pugi::xml_attribute index = attribute(xf, index_name);
    if (!index) return fallback;
    const long long i = index.as_llong(-1);
    if (i < 0 || i >= (long long)list.size())
        refuse(QStringLiteral("%1 %2 points nowhere").arg(QLatin1String(index_name)).arg(index.value()));
    return list[size_t(i)];
}

}  // namespace

std::vector<CellFormat> read_cell_formats(Package& package, const std::string& part) {
    const auto xml = parse_part(package, part);
    if (!xml) return {};
    const pugi::xml_node styles = first_child(xml->document, "styleSheet");
    const auto font_sizes = read_list<std::optional<double>>(styles, "fonts", "font", font_size_of);
    const auto borders = read_list<Borders>(styles, "borders", "border", borders_of);
    const std::optional<double> no_font_size;
    const Borders no_borders{};
    return read_list<CellFormat>(styles, "cellXfs", "xf", [&](const pugi::xml_node& xf) {
        CellFormat format;
        format.font_size = entry(font_sizes, xf, "fontId", no_font_size);
        const Borders& lines = entry(borders, xf, "borderId", no_borders);
        format.left = lines[0];
        format.top = lines[1];
        format.bottom = lines[2];
        format.right = lines[3];
        const pugi::xml_node alignment = first_child(xf, "alignment");
        format.horizontal_alignment = horizontal_alignment_of(attribute(alignment, "horizontal").value());
        format.wrap_text = xml_true(attribute(alignment, "wrapText"));
        return format;
    });
}

}  // namespace spreadsheet
