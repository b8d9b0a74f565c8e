#pragma once
// Every message box of the shell goes through show_message, so a test can take the boxes over
// and read them instead of blocking on them.

#include <QString>

#include <functional>

class QWidget;

namespace shell {

enum class MessageKind { information, warning, error };

struct Message {
    MessageKind kind = MessageKind::information;
    QString title;
    QString text;
};

// Shows the box and returns when the user has closed it; a replaced hook is called instead.
void show_message(QWidget* parent, const Message& message);

// The information box titled "信息提示".
void show_information(QWidget* parent, const QString& text);

using MessageHook = std::function<void(const Message&)>;

// Routes every later box to `hook` (an empty hook brings the real boxes back); returns the
// hook it replaced.
MessageHook replace_message_hook(MessageHook hook);

// A yes/no question box: true when the user answers yes. A replaced hook answers instead.
bool ask_yes_no(QWidget* parent, const QString& title, const QString& text);

using QuestionHook = std::function<bool(const Message&)>;
QuestionHook replace_question_hook(QuestionHook hook);

}  // namespace shell
