/*
 * Maps Shift-JIS double-byte pairs to characters and back, using two tables generated at build
 * time. Decoding checks both bytes, then indexes a two-dimensional table by lead row and trail
 * column. Encoding binary-searches a table of character/byte pairs.
 */
#include "image/ShiftJis.h"

#include <algorithm>
#include <iterator>

namespace orb::shiftjis {
namespace {

struct ShiftJisPair {
  char16_t character;
  std::uint16_t bytes;
};

// kShiftJisDecode and kShiftJisEncode, written at build time (tools/ShiftJisTableTool.cpp).
#include "ShiftJisTable.inc"

int LeadIndex(unsigned char lead) {
  // Leads 0x81..0x9F give rows 0..30 and leads 0xE0..0xFC continue at rows 31..59, so 0xE0 gives
  // 31; the lead must already be valid.
  return lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
}

}  // namespace

bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsTrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

char16_t DecodePair(unsigned char lead, unsigned char trail) {
  if (!IsLeadByte(lead) || !IsTrailByte(trail)) return 0;
  return kShiftJisDecode[LeadIndex(lead)][trail - kShiftJisTrailFirst];
}

std::optional<std::uint16_t> EncodeCharacter(char32_t character) {
  // The table holds char16_t characters, so anything above 0xFFFF cannot be found.
  if (character > 0xFFFF) return std::nullopt;
  const auto* end = std::end(kShiftJisEncode);
  // lower_bound relies on kShiftJisEncode being ordered by character.
  const auto* it =
      std::lower_bound(std::begin(kShiftJisEncode), end, character,
                       [](const ShiftJisPair& p, char32_t c) { return p.character < c; });
  if (it == end || it->character != character) return std::nullopt;
  return it->bytes;
}

}  // namespace orb::shiftjis
