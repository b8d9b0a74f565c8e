#pragma once
// The font-size reminder: choosing a font size other than the standard one from the list asks
// whether to keep reminding; any answer but yes switches the reminder off for good.

#include <QString>

class QWidget;

namespace shell {

inline const QString font_size_reminder_title = QStringLiteral("友情提醒");
inline const QString standard_font_size = QStringLiteral("字号：标准");

// The question: the advice, an empty line, then the question indented by 93 blanks.
QString font_size_reminder_text();

// Runs on each selection from the font-size list, with the list's text.
void zihao_xialakuang_tixing(const QString& settings_file, const QString& chosen, QWidget* parent);

}  // namespace shell
