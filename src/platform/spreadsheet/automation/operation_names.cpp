#include "operation_names.h"

#include "model/a1_notation.h"

namespace spreadsheet {

QString range_operation(const CellRange& range, const char* member) {
    return QStringLiteral("Range(\"%1\").%2").arg(range_reference(range), QLatin1String(member));
}

QString sheet_operation(const QString& sheet, const char* member) {
    return QStringLiteral("Sheets(\"%1\").%2").arg(sheet, QLatin1String(member));
}

}  // namespace spreadsheet
