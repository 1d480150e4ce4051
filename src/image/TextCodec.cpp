/*
 * Converts between record bytes and UTF-8 for display, one byte per character, using a
 * market-dependent character set. Decoding always succeeds and marks bytes with no character.
 * Encoding fails outright when any character has no byte.
 */
#include "image/TextCodec.h"

#include <array>
#include <cstdint>

namespace orb {
namespace {

// Windows-1252 0x80..0x9F; 0 marks a byte without a character.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Returns 0 for a byte with no character. For Japan, bytes 0xA1..0xDF become U+FF61..U+FF9F, so
// 0xA1 gives U+FF61. Elsewhere, 0x80..0x9F go through the table, and 0xA0..0xFF keep their own
// value.
char32_t ByteToCodePoint(unsigned char b, char market) {
  if (b < 0x80) return b;
  if (market == '0') {
    if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);
    return 0;
  }
  if (b < 0xA0) return kCp1252High[b - 0x80];
  return b;
}

std::optional<unsigned char> CodePointToByte(char32_t cp, char market) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  if (market == '0') {
    // This reverses the Japanese mapping: U+FF61 gives 0xA1 and U+FF9F gives 0xDF.
    if (cp >= 0xFF61 && cp <= 0xFF9F) return static_cast<unsigned char>(0xA1 + (cp - 0xFF61));
    return std::nullopt;
  }
  if (cp >= 0xA0 && cp <= 0xFF) return static_cast<unsigned char>(cp);
  // A linear search of the table; zero entries are skipped so that no code point can map to a
  // hole.
  for (std::size_t i = 0; i < kCp1252High.size(); ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Handles at most three bytes, which is enough here because decoding produces only values up to
// 0xFFFF, U+FFFD included.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`; returns 0xFFFFFFFF for a malformed one.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  // The malformed marker 0xFFFFFFFF matches no range and no table entry, so the encoder turns it
  // into nullopt.
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return 0xFFFFFFFF;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return 0xFFFFFFFF;
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return 0xFFFFFFFF;
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  return cp;
}

}  // namespace

std::string BytesToUtf8(std::string_view bytes, char marketCode) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const char32_t cp = ByteToCodePoint(static_cast<unsigned char>(c), marketCode);
    // A NUL byte legitimately maps to 0, so only non-NUL bytes that map to 0 become U+FFFD.
    AppendUtf8(out, cp == 0 && c != '\0' ? 0xFFFD : cp);
  }
  return out;
}

std::optional<std::string> Utf8ToBytes(std::string_view utf8, char marketCode) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = CodePointToByte(NextCodePoint(utf8, i), marketCode);
    // The first character that has no byte fails the whole conversion; no partial result is
    // returned.
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

}  // namespace orb
