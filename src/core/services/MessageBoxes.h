#pragma once
// Every message the program shows goes through this interface: the caption is always the
// program title, the caller gives icon, buttons and text. The program shows real message boxes
// (QtMessageBoxes); tests install ScriptedMessageBoxes, which records and answers from a script.

#include <string>

#include "document/DocumentNames.h"

namespace orb {

enum class MessageIcon { Error, Warning, Information, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows `text` (UTF-8, lines separated by '\n') modally and returns the button pressed.
  // Closing a box without a button answers Cancel (or No when there is no Cancel, Ok for Ok).
  virtual MessageAnswer Show(MessageIcon icon, MessageButtons buttons, const std::string& text) = 0;

  void Error(const std::string& text) { Show(MessageIcon::Error, MessageButtons::Ok, text); }
  void Warning(const std::string& text) { Show(MessageIcon::Warning, MessageButtons::Ok, text); }
  void Information(const std::string& text) {
    Show(MessageIcon::Information, MessageButtons::Ok, text);
  }
};

}  // namespace orb
