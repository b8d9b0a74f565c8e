#include "queue_listing.h"

namespace super {

QString queue_listing_line(const worksheet::UnitTableRow& row, bank::Edition edition, worksheet::Mode mode, int count) {
    const QString kind = mode == worksheet::Mode::liancichengju ? QStringLiteral("连词成句") : QStringLiteral("单词");
    // The sheet title is the unit label, a space and the kind.
    const QString unit_label = row.title(edition, mode).chopped(kind.size() + 1);
    return QStringLiteral("已添加：") + row.edition_prefix(edition) + unit_label + QLatin1Char('_') + kind +
           QLatin1Char('_') + QString::number(count) + QStringLiteral("题\n");
}

}  // namespace super
