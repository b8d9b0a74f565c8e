#include "printers/printer_spooler.h"

#include "printers/spooler_destinations.h"

namespace platform {

std::optional<QStringList> installed_printers() {
    SpoolerDestinations destinations;
    if (!destinations.answered()) return std::nullopt;
    QStringList names;
    for (const cups_dest_t& destination : destinations.all())
        if (!destination.instance) names << QString::fromUtf8(destination.name);
    return names;
}

// The spooler marks the default among its destinations: the user's choice (LPDEST or PRINTER in
// the environment, then lpoptions), else the server's default. Printing through Qt reads the same.
std::optional<QString> default_printer() {
    SpoolerDestinations destinations;
    for (const cups_dest_t& destination : destinations.all()) {
        if (!destination.is_default) continue;
        QString name = QString::fromUtf8(destination.name);
        if (destination.instance) name += QLatin1Char('/') + QString::fromUtf8(destination.instance);
        return name;
    }
    return std::nullopt;
}

// The user's default, as `lpoptions -d` sets it: the spooler's own default stays untouched, so no
// administrator's rights are needed.
bool choose_default_printer(const QString& name) {
    SpoolerDestinations destinations;
    const QByteArray encoded = name.toUtf8();
    cups_dest_t* chosen = name.isEmpty() ? nullptr : destinations.printer(encoded.constData());
    if (!chosen) return false;
    for (cups_dest_t& destination : destinations.all()) destination.is_default = 0;
    chosen->is_default = 1;
    return destinations.save();
}

bool set_default_printer(const QString& name) { return choose_default_printer(name) && default_printer() == name; }

}  // namespace platform
