#pragma once
// Takes the shell's message boxes over for the lifetime of the object and keeps them.

#include "message_box.h"

#include <vector>

class RecordedMessages {
public:
    RecordedMessages();
    ~RecordedMessages();
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    const std::vector<shell::Message>& all() const { return messages_; }
    void forget() { messages_.clear(); questions_.clear(); }

    // Yes/no questions are recorded too and answered as told (yes unless told otherwise).
    const std::vector<shell::Message>& questions() const { return questions_; }
    void answer_questions(bool yes) { answer_ = yes; }

private:
    std::vector<shell::Message> messages_;
    std::vector<shell::Message> questions_;
    bool answer_ = true;
    shell::MessageHook previous_;
    shell::QuestionHook previous_questions_;
};
