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

double parse_size_text(const QString& text, const SizeKind& kind, const QString& operation) {
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(size))
        throw EngineError(operation, QStringLiteral("\"%1\" is not a number").arg(quoted_part(text)),
                          QStringLiteral("%1不是数字：“%2”").arg(kind.chinese_name, quoted_part(text)));
    if (size < 0 || size > kind.maximum) {
        const QString shown = quoted_part(text.trimmed());
        throw EngineError(operation,
                          QStringLiteral("%1 is outside the range 0 to %2 %3")
                              .arg(shown, QString::number(kind.maximum), kind.unit),
                          QStringLiteral("%1超出范围（0 到 %2 %3）：%4")
                              .arg(kind.chinese_name, QString::number(kind.maximum), kind.chinese_unit, shown));
    }
    return size;
}

double parse_column_width(const QString& text, const QString& operation) {
    const SizeKind kind{max_column_width, QStringLiteral("characters"), QStringLiteral("列宽"), QStringLiteral("个字符")};
    return parse_size_text(text, kind, operation);
}

double parse_row_height(const QString& text, const QString& operation) {
    const SizeKind kind{max_row_height, QStringLiteral("points"), QStringLiteral("行高"), QStringLiteral("磅")};
    return parse_size_text(text, kind, operation);
}

}  // namespace spreadsheet
