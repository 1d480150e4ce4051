#pragma once
// Character and text rules of the settings pages' edits. A key rule judges one typed character
// before it reaches the edit; a text rule judges the whole text after every change and says what
// the edit shows afterwards and what the menu item stores.
//
// Keys are passed as the byte of the typed character in the market's character set (0..255), or
// kNoByte for a character that set cannot hold. Backspace, Enter and Escape come as 8, 13, 27.

#include <string>
#include <string_view>

namespace orb {

inline constexpr int kNoByte = -1;
inline constexpr int kBackspaceChar = 8;
inline constexpr int kEnterChar = 13;
inline constexpr int kEscapeChar = 27;

enum class CharAction {
  Accept,  // the character goes in (possibly upper-cased, see CharVerdict::key)
  Refuse,  // dropped with kInvalidCharacterText
  Beep,    // dropped with the warning beep only
  Drop,    // dropped without a word
};

struct CharVerdict {
  CharAction action = CharAction::Refuse;
  int key = kNoByte;  // the character that goes in
  friend bool operator==(const CharVerdict&, const CharVerdict&) = default;
};

// Outcome of a text rule. `text` is what the edit shows afterwards and its new last valid text:
// the checked text when it passed, the text with a leading separator removed, or the previous
// last valid text when it was refused.
struct CheckedText {
  std::string text;
  std::string stored;    // what the menu item stores
  bool refused = false;  // kInvalidCharacterText is due
  friend bool operator==(const CheckedText&, const CheckedText&) = default;
};

// Bytes the radio's display shows: printable ASCII always; single-byte katakana 0xA1..0xDF for
// market code "0"; the accented Western letters of Windows-1252 for every other market code.
bool IsDisplayByte(int byte, char marketCode);

// Power-on message: the display character set plus Backspace, Enter and Escape.
CharVerdict DisplayTextChar(int key, char marketCode);
// Whether the characters an edit put in (a paste, the text of an input method) are all display
// characters of the market, as typed keys must be. `before` and `after` are the edit's text
// (UTF-8); characters it kept are not judged again.
bool InsertsDisplayTextOnly(std::string_view before, std::string_view after, char marketCode);
// Names and message texts of the position and message editors: the display character set plus
// Backspace and Enter; Escape is dropped (the dialog itself closes on it).
CharVerdict NameChar(int key, char marketCode);

// Call signs: letters upper-cased; 0-9, A-Z, "-" and the three editing keys.
CharVerdict CallSignChar(int key);
// Paths and the BLN group: as call signs, plus ",".
CharVerdict PathChar(int key);
// MSG group memo holding `length` characters: upper-cased; a beep once it holds 59.
CharVerdict MsgGroupChar(int key, int length);
// Group code: upper-cased; 0-9, A-Z and the editing keys, anything else only beeps.
CharVerdict GroupCodeChar(int key);
// Reply message memo holding `length` characters: Backspace and Escape always; a beep once it
// holds 64; otherwise printable ASCII only.
CharVerdict ReplyMessageChar(int key, int length);
// SSTV texts: upper-cased; 0-9, A-Z, "-", "/", "!", "?", blank and the editing keys.
CharVerdict SstvTextChar(int key);

enum class GroupList { Bln, Msg };
inline constexpr int kBlnGroupLength = 29;
inline constexpr int kMsgGroupLength = 59;
inline constexpr int kReplyMessageLength = 64;

// Comma list of group names: at most 6 names, none empty, of at most 4 (BLN) or 9 (MSG)
// characters of 0-9, A-Z, "-" (and "*" for MSG). A leading comma is removed with the message; a
// trailing comma is not stored.
CheckedText CheckGroupList(std::string_view text, std::string_view lastValid, GroupList list);
// SSTV texts: only the SSTV characters; stored as shown.
CheckedText CheckSstvText(std::string_view text, std::string_view lastValid);

// Group code as stored: three positions, every blank (and every missing position) a "0".
std::string GroupCodeStored(std::string_view text);
// Remote control code as stored: three positions, unfilled ones blank.
std::string RemoteCodeStored(std::string_view text);

}  // namespace orb
