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

// Asks the spooler to make `name` the default printer (for this user, as the desktop's printer
// settings do); false when the spooler refuses. Whether it then is the default is not checked.
bool choose_default_printer(const QString& name);

// Chooses `name` and reads the default back: false when the spooler refuses or names another.
bool set_default_printer(const QString& name);

}  // namespace platform
