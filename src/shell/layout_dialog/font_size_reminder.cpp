#include "font_size_reminder.h"

#include "message_box.h"
#include "settings_file.h"
#include "settings_values.h"

namespace shell {

namespace {

constexpr int question_indent = 93;

}  // namespace

QString font_size_reminder_text() {
    return QStringLiteral("友情提醒：建议选用标准字号，否则部分题型会超出打印范围！\n\n") +
           QString(question_indent, QLatin1Char(' ')) + QStringLiteral("是否下次继续提醒？");
}

// The file is read at every selection; one that cannot be read, or lacks the key, asks nothing.
void zihao_xialakuang_tixing(const QString& settings_file, const QString& chosen, QWidget* parent) {
    const settings::SettingsRead read = settings::read_settings(settings_file);
    if (read.status != settings::SettingsStatus::ok || !read.object.contains(settings::keys::zihao_xialakuang_tixing))
        return;
    if (!settings::is_flag_set(read.object.at(settings::keys::zihao_xialakuang_tixing)) || chosen == standard_font_size)
        return;
    if (ask_yes_no(parent, font_size_reminder_title, font_size_reminder_text())) return;
    settings::settings_update(settings_file, {{settings::keys::zihao_xialakuang_tixing, 0}});
}

}  // namespace shell
