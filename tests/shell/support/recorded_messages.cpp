#include "recorded_messages.h"

RecordedMessages::RecordedMessages()
    : previous_(shell::replace_message_hook([this](const shell::Message& message) { messages_.push_back(message); })) {}

RecordedMessages::~RecordedMessages() { shell::replace_message_hook(std::move(previous_)); }
