#pragma once
// Whether a typed column width or row height is one the spreadsheet engine takes: the engine's own
// parser decides, so the dialog and the builds can never disagree.

#include <QString>

#include <optional>

namespace shell {

// nullopt when the engine takes the text; else the information that names the allowed range.
std::optional<QString> column_width_refusal(const QString& text);
std::optional<QString> row_height_refusal(const QString& text);

}  // namespace shell
