#include "image/TextCodec.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "image/ShiftJis.h"

namespace orb {
namespace {

// Windows-1252 0x80..0x9F; 0 marks a byte without a character.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char kJapan = '0';

// Characters that input methods outside Windows type under the code points of the JIS tables,
// with the Windows form the Japanese set writes in their place (wave dash -> full-width tilde,
// minus sign -> full-width hyphen-minus, ...).
constexpr std::array<std::pair<char32_t, char32_t>, 7> kJisToWindowsForm = {{{0x00A2, 0xFFE0},
                                                                             {0x00A3, 0xFFE1},
                                                                             {0x00AC, 0xFFE2},
                                                                             {0x2014, 0x2015},
                                                                             {0x2016, 0x2225},
                                                                             {0x2212, 0xFF0D},
                                                                             {0x301C, 0xFF5E}}};

// The double-byte form of `cp` in the Japanese set, also for the JIS forms above.
std::optional<std::uint16_t> JapaneseDoubleByte(char32_t cp) {
  if (const std::optional<std::uint16_t> pair = shiftjis::EncodeCharacter(cp)) return pair;
  for (const auto& [jis, windows] : kJisToWindowsForm)
    if (jis == cp) return shiftjis::EncodeCharacter(windows);
  return std::nullopt;
}

// The character of one character's bytes (one byte, or a Japanese lead and trail byte); 0 when
// they stand for none.
char32_t CharacterOf(std::string_view unit, char market) {
  const auto b = static_cast<unsigned char>(unit[0]);
  if (b < 0x80) return b;
  if (market == kJapan) {
    if (unit.size() == 2) return shiftjis::DecodePair(b, static_cast<unsigned char>(unit[1]));
    if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);
    return 0;
  }
  if (b < 0xA0) return kCp1252High[b - 0x80];
  return b;
}

// Appends the bytes of `cp`; false when the market's set has none.
bool AppendBytes(std::string& out, char32_t cp, char market) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return true;
  }
  if (market == kJapan) {
    if (cp >= 0xFF61 && cp <= 0xFF9F) {
      out += static_cast<char>(0xA1 + (cp - 0xFF61));
      return true;
    }
    const std::optional<std::uint16_t> pair = JapaneseDoubleByte(cp);
    if (!pair) return false;
    out += static_cast<char>(*pair >> 8);
    out += static_cast<char>(*pair & 0xFF);
    return true;
  }
  if (cp >= 0xA0 && cp <= 0xFF) {
    out += static_cast<char>(cp);
    return true;
  }
  for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
    if (kCp1252High[i] != 0 && kCp1252High[i] == cp) {
      out += static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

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
  for (std::size_t i = 0; i < bytes.size();) {
    const std::string_view unit = bytes.substr(i, CharacterByteCount(bytes.substr(i), marketCode));
    const char32_t cp = CharacterOf(unit, marketCode);
    AppendUtf8(out, cp == 0 && unit[0] != '\0' ? 0xFFFD : cp);
    i += unit.size();
  }
  return out;
}

std::optional<std::string> Utf8ToBytes(std::string_view utf8, char marketCode) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();)
    if (!AppendBytes(out, NextCodePoint(utf8, i), marketCode)) return std::nullopt;
  return out;
}

std::size_t CharacterByteCount(std::string_view bytes, char marketCode) {
  if (bytes.empty()) return 0;
  if (marketCode == kJapan && bytes.size() >= 2 &&
      shiftjis::IsLeadByte(static_cast<unsigned char>(bytes[0])) &&
      shiftjis::IsTrailByte(static_cast<unsigned char>(bytes[1])))
    return 2;
  return 1;
}

}  // namespace orb
