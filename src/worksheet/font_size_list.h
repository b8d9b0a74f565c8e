#pragma once
// The entries of the font-size list and the size each gives the item cells of a sheet.

#include <QString>
#include <QStringList>

#include <optional>

namespace worksheet {

// "字号：标准", "字号：中号", "字号：大号", in the list's order.
const QStringList& font_size_entries();

// The point size an entry gives the item cells: none for "字号：标准" and for any text that is no
// entry (the engine's default size stays), 16.5 for "字号：中号", 22 for "字号：大号".
std::optional<double> item_font_size(const QString& zihao_xialakuang);

// The entry a text names: an entry itself or its short name ("标准", "中号", "大号"); none for
// any other text.
std::optional<QString> font_size_entry(const QString& text);

}  // namespace worksheet
