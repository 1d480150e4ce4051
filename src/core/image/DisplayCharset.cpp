#include "image/DisplayCharset.h"

#include "image/MarketType.h"

namespace orb {

bool IsDisplayCharacter(unsigned char c, char marketCode) {
  if (c >= 32 && c <= 126) return true;
  if (marketCode == kMarketJapan) return c >= 0xA1 && c <= 0xDF;
  // Windows-1252 letters with accents and the few letters in its 0x80..0x9F block.
  if ((c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xDD) || (c >= 0xDF && c <= 0xF6) ||
      (c >= 0xF8 && c <= 0xFD))
    return true;
  return c == 0xFF || c == 0x8A || c == 0x8C || c == 0x9A || c == 0x9C || c == 0x9F;
}

bool IsDisplayText(std::string_view text, char marketCode) {
  for (char c : text)
    if (!IsDisplayCharacter(static_cast<unsigned char>(c), marketCode)) return false;
  return true;
}

}  // namespace orb
