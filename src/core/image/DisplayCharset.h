#pragma once
// The characters the radio's display can show, by market: printable ASCII everywhere, plus the
// single-byte katakana for the Japanese market or the Western letters of Windows-1252 for the
// others. Names and messages that reach the display are checked against it.

#include <string_view>

namespace orb {

// Whether byte `c` is a character the display of a radio of market `marketCode` shows. Control
// characters (editing keys included) are not characters of the display.
bool IsDisplayCharacter(unsigned char c, char marketCode);
// Whether every byte of `text` is such a character (the empty text passes).
bool IsDisplayText(std::string_view text, char marketCode);

}  // namespace orb
