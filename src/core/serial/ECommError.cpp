/*
 * Builds an ECommError whose message is a format text with its one integer filled in.
 */
#include "serial/ECommError.h"

#include <cstdio>

namespace orb {

namespace {

std::string FormatWithInt(const char* format, int value) {
  char text[256];
  const int length = std::snprintf(text, sizeof text, format, value);
  // An encoding error keeps the bare format text.
  return length < 0 ? std::string(format) : std::string(text);
}

}  // namespace

ECommError::ECommError(const char* format, int value)
    : std::runtime_error(FormatWithInt(format, value)) {}

}  // namespace orb
