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
    void forget() { messages_.clear(); }

private:
    std::vector<shell::Message> messages_;
    shell::MessageHook previous_;
};
