#include "printer_line.h"

namespace shell {

QStringList read_printers_list(const PrinterQuery& query) {
    const std::optional<QStringList> installed = query.installed_printers ? query.installed_printers() : std::nullopt;
    if (!installed) return {};
    return QStringList{printer_placeholder} + *installed;
}

QString read_printer_label(const PrinterQuery& query) {
    const std::optional<QString> name = query.default_printer ? query.default_printer() : std::nullopt;
    return name.value_or(no_default_printer);
}

}  // namespace shell
