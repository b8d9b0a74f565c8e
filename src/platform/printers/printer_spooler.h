#pragma once
// The printer spooler (CUPS): installed printers and the default printer.

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Names of the installed printers in the spooler's order; nullopt when the spooler cannot be asked.
std::optional<QStringList> installed_printers();

// The default printer's name; nullopt when none is set or the spooler cannot be asked.
std::optional<QString> default_printer();

// Makes `name` the default printer (for this user, as the desktop's printer settings do);
// false when the spooler refuses.
bool set_default_printer(const QString& name);

}  // namespace platform
