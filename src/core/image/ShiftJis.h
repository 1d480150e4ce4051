#pragma once
// The double-byte half of the Japanese character set: Shift-JIS as Windows writes it (JIS X 0208
// with the NEC and IBM extensions). A character is a lead byte (0x81..0x9F, 0xE0..0xFC)
// followed by a trail byte (0x40..0x7E, 0x80..0xFC). The single-byte half (ASCII and the
// half-width katakana 0xA1..0xDF) is handled by the text codec itself.

#include <cstdint>
#include <optional>

namespace orb::shiftjis {

bool IsLeadByte(unsigned char byte);
bool IsTrailByte(unsigned char byte);
// The character of a lead and trail byte; 0 when the pair stands for none.
char16_t DecodePair(unsigned char lead, unsigned char trail);
// The two bytes (lead << 8 | trail) of a character; nothing when the set has no double-byte
// form for it.
std::optional<std::uint16_t> EncodeCharacter(char32_t character);

}  // namespace orb::shiftjis
