#include "message_box.h"

#include "cursor_override.h"

#include <QMessageBox>

namespace shell {

namespace {

MessageHook& installed_hook() {
    static MessageHook hook;
    return hook;
}

QuestionHook& installed_question_hook() {
    static QuestionHook hook;
    return hook;
}

QMessageBox::Icon icon_of(MessageKind kind) {
    switch (kind) {
    case MessageKind::information: return QMessageBox::Information;
    case MessageKind::warning: return QMessageBox::Warning;
    case MessageKind::error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void show_message(QWidget* parent, const Message& message) {
    const ArrowWhileBusy arrow;
    if (installed_hook()) {
        installed_hook()(message);
        return;
    }
    QMessageBox box(icon_of(message.kind), message.title, message.text, QMessageBox::Ok, parent);
    box.exec();
}

void show_information(QWidget* parent, const QString& text) {
    show_message(parent, Message{MessageKind::information, QStringLiteral("信息提示"), text});
}

MessageHook replace_message_hook(MessageHook hook) {
    MessageHook previous = std::move(installed_hook());
    installed_hook() = std::move(hook);
    return previous;
}

bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) {
    const ArrowWhileBusy arrow;
    if (installed_question_hook()) return installed_question_hook()(Message{MessageKind::information, title, text});
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QuestionHook replace_question_hook(QuestionHook hook) {
    QuestionHook previous = std::move(installed_question_hook());
    installed_question_hook() = std::move(hook);
    return previous;
}

}  // namespace shell
