#include "size_text.h"

#include "engine_error.h"
#include "sheet_data.h"

#include <cmath>

namespace spreadsheet {

namespace {

// A bad text as a failure quotes it: at most its first characters, so a huge text cannot flood
// the status box.
QString quoted_part(const QString& text) {
    constexpr qsizetype shown = 20;
    return text.size() <= shown ? text : text.left(shown) + QStringLiteral("…");
}

}  // namespace

double parse_size_text(const QString& text, double maximum, const QString& unit,
                       const QString& operation) {
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(size))
        throw EngineError(operation, QStringLiteral("\"%1\" is not a number").arg(quoted_part(text)));
    if (size < 0 || size > maximum)
        throw EngineError(operation, QStringLiteral("%1 is outside the range 0 to %2 %3")
                                         .arg(quoted_part(text.trimmed()), QString::number(maximum), unit));
    return size;
}

double parse_column_width(const QString& text, const QString& operation) {
    return parse_size_text(text, max_column_width, QStringLiteral("characters"), operation);
}

double parse_row_height(const QString& text, const QString& operation) {
    return parse_size_text(text, max_row_height, QStringLiteral("points"), operation);
}

}  // namespace spreadsheet
