#pragma once
// Message boxes for tests: every message is recorded, and the answers come from a script given
// beforehand. A question with no scripted answer left is answered Cancel (No for Yes/No) and
// counted as unexpected, so a test sees a question it did not plan for.

#include <deque>
#include <string>
#include <vector>

#include "services/MessageBoxes.h"

namespace orb {

class ScriptedMessageBoxes : public MessageBoxes {
 public:
  struct Message {
    MessageIcon icon;
    MessageButtons buttons;
    std::string text;
  };

  MessageAnswer Show(MessageIcon icon, MessageButtons buttons, const std::string& text) override {
    shown.push_back({icon, buttons, text});
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers.empty()) {
      ++unexpected;
      return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }

  void Answer(MessageAnswer answer) { answers.push_back(answer); }
  void Clear() {
    shown.clear();
    answers.clear();
    unexpected = 0;
  }
  // The texts shown so far, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Message& m : shown) texts.push_back(m.text);
    return texts;
  }

  std::vector<Message> shown;
  std::deque<MessageAnswer> answers;
  int unexpected = 0;
};

}  // namespace orb
