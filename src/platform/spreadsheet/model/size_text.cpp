#include "size_text.h"

#include "engine_error.h"

#include <cmath>

namespace spreadsheet {

double parse_size_text(const QString& text, const SizeKind& kind, const QString& operation) {
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(size))
        throw EngineError(operation, QStringLiteral("\"%1\" is not a number").arg(text),
                          QStringLiteral("%1不是数字：“%2”").arg(kind.chinese_name, text));
    if (size < 0 || size > kind.maximum)
        throw EngineError(operation,
                          QStringLiteral("%1 is outside the range 0 to %2 %3")
                              .arg(text.trimmed(), QString::number(kind.maximum), kind.unit),
                          QStringLiteral("%1超出范围（0 到 %2 %3）：%4")
                              .arg(kind.chinese_name, QString::number(kind.maximum), kind.chinese_unit,
                                   text.trimmed()));
    return size;
}

}  // namespace spreadsheet
