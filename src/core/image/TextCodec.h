#pragma once
// Record bytes <-> display text. Records, files, clipboard payloads and serial lines are 8-bit
// bytes; only the screen and the keyboard see Unicode. Market code '0' (Japan) uses Shift-JIS as
// Windows writes it: ASCII, the half-width katakana 0xA1..0xDF, and double-byte characters (kanji,
// kana, full-width letters); every other market uses Windows-1252.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

// Bytes -> UTF-8. Bytes with no character (Windows-1252's five holes; for Japan 0x80, 0xA0,
// 0xFD..0xFF, a lead byte without its trail byte, or a pair the set does not use) are shown as
// one U+FFFD each character.
std::string BytesToUtf8(std::string_view bytes, char marketCode);
// UTF-8 -> bytes; nullopt when a character has no byte in the market's character set.
std::optional<std::string> Utf8ToBytes(std::string_view utf8, char marketCode);

// How many bytes the first character of `bytes` takes: 2 for a Japanese double-byte
// character, 1 otherwise, 0 for no bytes. BytesToUtf8 shows each such run as one character.
std::size_t CharacterByteCount(std::string_view bytes, char marketCode);

}  // namespace orb
