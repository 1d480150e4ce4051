#pragma once
// The one exception of the program: a failure of the serial port, carrying the message text
// shown to the user (one of the serial texts of messages/UserTexts.h).

#include <stdexcept>
#include <string>

namespace orb {

class ECommError : public std::runtime_error {
 public:
  explicit ECommError(const std::string& message) : std::runtime_error(message) {}
  explicit ECommError(const char* message) : std::runtime_error(message) {}
  // `format` is one of the program's own texts with a single "%d" (never user input).
  ECommError(const char* format, int value);

  std::string Message() const { return what(); }
};

}  // namespace orb
