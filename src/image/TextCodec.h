#pragma once
// Record bytes <-> display text. Records, files, clipboard payloads and serial lines are 8-bit
// bytes; only the screen and the keyboard see Unicode. Market code '0' (Japan) uses ASCII plus
// JIS X 0201 half-width katakana (0xA1..0xDF); every other market uses Windows-1252.

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// Bytes -> UTF-8. Bytes with no character (Windows-1252's five holes, or 0x80..0xA0 and
// 0xE0..0xFF for Japan) are shown as U+FFFD.
std::string BytesToUtf8(std::string_view bytes, char marketCode);
// UTF-8 -> bytes; nullopt when a character has no byte in the market's character set.
std::optional<std::string> Utf8ToBytes(std::string_view utf8, char marketCode);

}  // namespace orb
