#pragma once
// Which typed characters the record editors accept. The widgets hand over each character a key
// press produces (Backspace = 8, Enter = 13, Escape = 27; Tab is focus movement and never gets
// here) and act on the verdict.

#include <string>

namespace orb {

inline constexpr char32_t kBackspaceKey = 8;
inline constexpr char32_t kEnterKey = 13;
inline constexpr char32_t kEscapeKey = 27;

enum class KeyVerdict {
  Pass,     // the character goes into the box
  Enter,    // Enter in a frequency or offset box: normalise the entries
  Swallow,  // dropped without a word
  Refuse,   // dropped with kInvalidCharacterText
};

// "Rx Frequency", "Tx Frequency" and "Offset": digits, "." and Backspace; Enter normalises.
KeyVerdict FrequencyKey(char32_t key);

// Name boxes of the memory and DTMF editors. Printable ASCII always; other characters only when
// the market's character set stores them as one of the allowed bytes: half-width katakana
// (bytes 161..223) for market code "0", the accented Latin letters of Windows-1252 otherwise.
KeyVerdict NameKey(char32_t key, char marketCode);
// The same rule on a byte of the market's character set.
bool NameByteAllowed(unsigned char byte, char marketCode);

// DTMF code box: the character is taken in upper case; "0".."9", "A".."D", "*", "#", the space,
// Backspace and Enter pass.
struct DtmfKeyResult {
  KeyVerdict verdict;
  char32_t key;  // the character to put in (upper case) when it passes
};
DtmfKeyResult DtmfCodeKey(char32_t key);

// Program-VFO edge boxes: digits, ".", Backspace and Enter pass.
KeyVerdict ProgramVfoKey(char32_t key);

}  // namespace orb
