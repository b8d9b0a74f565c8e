#pragma once
// The printer names offered by the printer dialog and the text of the printer label, read once
// while the main window is built.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace shell {

inline const QString printer_placeholder = QStringLiteral("--选中后按确定设为默认打印机--");
inline const QString no_default_printer = QStringLiteral("windows系统还未设置默认打印机！");

// How the spooler is asked; a nullopt answer is a failure, which is ignored.
struct PrinterQuery {
    std::function<std::optional<QStringList>()> installed_printers;
    std::function<std::optional<QString>()> default_printer;
    // Asks the spooler to make the named printer the default; false when it refuses.
    std::function<bool(const QString& name)> choose_default_printer;
};

// The placeholder, then every installed printer in the spooler's order; empty, without even the
// placeholder, when the spooler cannot list them.
QStringList read_printers_list(const PrinterQuery& query);

// The default printer's name, or the text that says there is none.
QString read_printer_label(const PrinterQuery& query);

}  // namespace shell
