#include "font_size_list.h"

namespace worksheet {

namespace {

const QString entry_prefix = QStringLiteral("字号：");

}  // namespace

const QStringList& font_size_entries() {
    static const QStringList entries{entry_prefix + QStringLiteral("标准"), entry_prefix + QStringLiteral("中号"),
                                     entry_prefix + QStringLiteral("大号")};
    return entries;
}

std::optional<double> item_font_size(const QString& zihao_xialakuang) {
    if (zihao_xialakuang == font_size_entries()[1]) return 16.5;
    if (zihao_xialakuang == font_size_entries()[2]) return 22.0;
    return std::nullopt;
}

std::optional<QString> font_size_entry(const QString& text) {
    for (const QString& entry : font_size_entries())
        if (text == entry || text == entry.mid(entry_prefix.size())) return entry;
    return std::nullopt;
}

}  // namespace worksheet
