/*
 * Sorts each typed character for the record editors' boxes into a verdict. Frequency, offset and
 * program-VFO boxes take only digits, the point and editing keys. Name boxes take printable ASCII
 * at once, and other characters only when the market's codec turns them into one allowed byte. The
 * DTMF box folds lower case to upper before it checks, so it returns the key as well as the
 * verdict.
 */
#include "editing/EntryKeys.h"

#include "image/DisplayCharset.h"
#include "image/TextCodec.h"

namespace orb {
namespace {

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}

// Encodes one code point as UTF-8, one to four bytes chosen by its range; e.g. U+00E9 gives 0xC3
// 0xA9, which NameKey then hands to Utf8ToBytes.
std::string Utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace

KeyVerdict FrequencyKey(char32_t key) {
  // Enter gets its own verdict here so the box normalises its entries; in ProgramVfoKey, Enter
  // simply passes.
  if (IsDigit(key) || key == '.' || key == kBackspaceKey) return KeyVerdict::Pass;
  if (key == kEnterKey) return KeyVerdict::Enter;
  return KeyVerdict::Swallow;
}

bool NameByteAllowed(unsigned char b, char marketCode) {
  return IsDisplayCharacter(b, marketCode);
}

KeyVerdict NameKey(char32_t key, char marketCode) {
  if (key == kBackspaceKey || key == kEnterKey) return KeyVerdict::Pass;
  if (key == kEscapeKey) return KeyVerdict::Swallow;
  if (key >= 32 && key <= 126) return KeyVerdict::Pass;
  // The character passes only when the codec converts it to exactly one byte and that byte is
  // allowed; no conversion, or a longer result, is refused.
  const auto bytes = Utf8ToBytes(Utf8Of(key), marketCode);
  if (bytes && bytes->size() == 1 &&
      NameByteAllowed(static_cast<unsigned char>((*bytes)[0]), marketCode))
    return KeyVerdict::Pass;
  return KeyVerdict::Refuse;
}

DtmfKeyResult DtmfCodeKey(char32_t key) {
  // The fold comes first so the returned key is the character to insert.
  if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  if (key == kEscapeKey) return {KeyVerdict::Swallow, key};
  if (IsDigit(key) || (key >= 'A' && key <= 'D') || key == '*' || key == '#' || key == ' ' ||
      key == kBackspaceKey || key == kEnterKey)
    return {KeyVerdict::Pass, key};
  return {KeyVerdict::Refuse, key};
}

KeyVerdict ProgramVfoKey(char32_t key) {
  if (IsDigit(key) || key == '.' || key == kBackspaceKey || key == kEnterKey)
    return KeyVerdict::Pass;
  return KeyVerdict::Swallow;
}

}  // namespace orb
