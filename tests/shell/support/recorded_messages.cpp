#include "recorded_messages.h"

RecordedMessages::RecordedMessages()
    : previous_(shell::replace_message_hook([this](const shell::Message& message) { messages_.push_back(message); })),
      previous_questions_(shell::replace_question_hook([this](const shell::Message& question) {
          questions_.push_back(question);
          return answer_;
      })) {}

RecordedMessages::~RecordedMessages() {
    shell::replace_message_hook(std::move(previous_));
    shell::replace_question_hook(std::move(previous_questions_));
}
