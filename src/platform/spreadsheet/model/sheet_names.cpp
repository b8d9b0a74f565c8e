#include "sheet_names.h"

namespace spreadsheet {

QString sheet_name_problem(const QString& name) {
    if (name.isEmpty()) return QStringLiteral("a sheet name cannot be empty");
    if (name.size() > max_sheet_name_length)
        return QStringLiteral("a sheet name has at most %1 characters").arg(max_sheet_name_length);
    for (QChar c : QStringLiteral("[]:*?/\\"))
        if (name.contains(c))
            return QStringLiteral("a sheet name cannot hold the character %1").arg(c);
    if (name.startsWith(u'\'') || name.endsWith(u'\''))
        return QStringLiteral("a sheet name cannot begin or end with an apostrophe");
    return {};
}

bool same_sheet_name(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace spreadsheet
