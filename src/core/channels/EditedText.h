#pragma once
// The record bytes of a text box after the user changed its text. The box shows one character
// per byte (two for a Japanese double-byte character); a byte the market's character set has no
// character for (shown as U+FFFD) or a control character can come in from a file, but cannot be
// typed. Only the characters the edit put in are converted: what the text before and after the edit
// share at its start and at its end keeps its bytes, so such a byte survives an edit elsewhere in
// the box.

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// `before` is what the box held (bytes), `after` its new text (UTF-8). nullopt when the edit put
// in a control character or a character without a byte in the market's set.
std::optional<std::string> EditedBytes(std::string_view before, std::string_view after,
                                       char marketCode);

// What an edit put in: the characters of `after` (UTF-8) outside what it shares with `before`
// (UTF-8) at its start and at its end.
std::string InsertedText(std::string_view before, std::string_view after);

// `bytes` cut to at most `maxBytes`, never between the two bytes of a Japanese double-byte
// character: a character that does not fit goes whole.
std::string CutToBytes(std::string_view bytes, std::size_t maxBytes, char marketCode);

}  // namespace orb
