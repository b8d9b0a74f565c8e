#include "title_check.h"

namespace super {

namespace {

// Characters a Windows file name may not hold, besides the two separators.
const QString windows_forbidden = QStringLiteral(":*?\"<>|");
constexpr int file_name_bytes = 255;
const QString saved_extension = QStringLiteral(".xlsx");

std::optional<QString> character_problem(const QString& title) {
    for (const QChar c : title) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QStringLiteral("标题中不能有斜杠“/”或反斜杠“\\”。");
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("标题中不能有控制字符（如换行符、制表符）。");
        if (windows_forbidden.contains(c))
            return QStringLiteral("标题中不能有字符“%1”（Windows 的文件名不允许 : * ? \" < > |）。").arg(c);
    }
    return std::nullopt;
}

}  // namespace

QString super_workbook_name(const QString& title, int item_count) {
    return title + QStringLiteral("（") + QString::number(item_count) + QStringLiteral("题）");
}

std::optional<QString> title_problem(const QString& title, int item_count) {
    if (const auto problem = character_problem(title)) return problem;
    if (title == QStringLiteral(".") || title == QStringLiteral(".."))
        return QStringLiteral("标题不能是“.”或“..”。");
    const qsizetype bytes = (super_workbook_name(title, item_count) + saved_extension).toUtf8().size();
    if (bytes > file_name_bytes)
        return QStringLiteral("标题太长：文件名会有 %1 字节，最多只能有 %2 字节。").arg(bytes).arg(file_name_bytes);
    return std::nullopt;
}

}  // namespace super
