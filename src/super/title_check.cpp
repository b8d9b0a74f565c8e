#include "title_check.h"

#include "invisible_characters.h"

#include <algorithm>
#include <vector>

namespace super {

namespace {

// Characters a Windows file name may not hold, besides the two separators.
const QString windows_forbidden = QStringLiteral(":*?\"<>|");
constexpr int file_name_bytes = 255;
const QString saved_extension = QStringLiteral(".xlsx");

QString code_point(char32_t c) { return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper(); }

// The controls that reorder the text around them, so that a name reads otherwise than it is.
bool is_direction_control(char32_t c) {
    return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::optional<QString> code_point_problem(char32_t c) {
    if (c == u'/' || c == u'\\') return QStringLiteral("标题中不能有斜杠“/”或反斜杠“\\”。");
    if (QChar::category(c) == QChar::Other_Control)
        return QStringLiteral("标题中不能有控制字符（如换行符、制表符）。");
    if (c < 0x80 && windows_forbidden.contains(QChar(c)))
        return QStringLiteral("标题中不能有字符“%1”（Windows 的文件名不允许 : * ? \" < > |）。").arg(QChar(c));
    if (QChar::category(c) == QChar::Separator_Line || QChar::category(c) == QChar::Separator_Paragraph)
        return QStringLiteral("标题中不能有分行符或分段符（%1），它会把文件名断成几行。").arg(code_point(c));
    if (is_direction_control(c))
        return QStringLiteral("标题中不能有改变文字方向的控制字符（%1），它会让文件名看起来与实际不同。").arg(code_point(c));
    if (QChar::category(c) == QChar::Other_Format)
        return QStringLiteral("标题中不能有看不见的格式字符（%1）。").arg(code_point(c));
    if (QChar::isNonCharacter(c)) return QStringLiteral("标题中不能有非字符（%1），它不代表任何文字。").arg(code_point(c));
    if (QChar::category(c) == QChar::Other_Surrogate) return QStringLiteral("标题中有不完整的字符（%1）。").arg(code_point(c));
    return std::nullopt;
}

// The title's code points; a surrogate without its partner stands for itself.
std::vector<char32_t> code_points(const QString& title) {
    std::vector<char32_t> points;
    for (qsizetype i = 0; i < title.size(); ++i) {
        char32_t c = title[i].unicode();
        if (title[i].isHighSurrogate() && i + 1 < title.size() && title[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(title[i], title[i + 1]);
            ++i;
        }
        points.push_back(c);
    }
    return points;
}

std::optional<QString> character_problem(const std::vector<char32_t>& points) {
    for (const char32_t c : points)
        if (auto problem = code_point_problem(c)) return problem;
    return std::nullopt;
}

bool is_mark(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// A mark belongs to the character before it, so it shows nothing without one.
bool is_visible(char32_t c) { return !QChar::isSpace(c) && !draws_nothing(c) && !is_mark(c); }

// Titles that would look like no title at all, or begin with a mark that has nothing to sit on.
// Blanks alone are left to shape_problem.
std::optional<QString> visibility_problem(const std::vector<char32_t>& points) {
    if (points.empty()) return std::nullopt;
    if (std::none_of(points.begin(), points.end(), is_visible)) {
        const auto hidden = std::find_if_not(points.begin(), points.end(), [](char32_t c) { return QChar::isSpace(c); });
        return QStringLiteral("标题中没有看得见的字：%1 不显示任何东西，文件名会看起来像没有标题。")
            .arg(code_point(hidden == points.end() ? points.front() : *hidden));
    }
    if (is_mark(points.front()))
        return QStringLiteral("标题不能以附加符号（%1）开头：它前面没有可以附着的字。").arg(code_point(points.front()));
    return std::nullopt;
}

std::optional<QString> shape_problem(const QString& title) {
    if (title == QStringLiteral(".") || title == QStringLiteral(".."))
        return QStringLiteral("标题不能是“.”或“..”。");
    if (title.startsWith(QLatin1Char('.')))
        return QStringLiteral("标题不能以“.”开头：那样的文件是隐藏文件，在文件夹里看不到。");
    if (!title.isEmpty() && title.trimmed().isEmpty()) return QStringLiteral("标题不能只有空格。");
    return std::nullopt;
}

}  // namespace

QString super_workbook_name(const QString& title, int item_count) {
    return title + QStringLiteral("（") + QString::number(item_count) + QStringLiteral("题）");
}

std::optional<QString> title_problem(const QString& title, int item_count) {
    const std::vector<char32_t> points = code_points(title);
    if (const auto problem = character_problem(points)) return problem;
    if (const auto problem = shape_problem(title)) return problem;
    if (const auto problem = visibility_problem(points)) return problem;
    const qsizetype bytes = (super_workbook_name(title, item_count) + saved_extension).toUtf8().size();
    if (bytes > file_name_bytes)
        return QStringLiteral("标题太长：文件名会有 %1 字节，最多只能有 %2 字节。").arg(bytes).arg(file_name_bytes);
    return std::nullopt;
}

}  // namespace super
