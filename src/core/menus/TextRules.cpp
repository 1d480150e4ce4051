/*
 * Implements the key and text rules declared in the header. A key rule turns one typed key into a
 * CharVerdict through the small Accept, Refuse and Beep builders, often after Upper; Accept
 * carries the key that goes in, while Refuse and Beep carry the key as typed. A text rule judges a
 * whole text and, on refusal, hands back the caller's last valid text. The two Stored helpers turn
 * a short code into its three-position stored form.
 */
#include "menus/TextRules.h"
#include "image/DisplayCharset.h"

#include <algorithm>
#include <optional>

#include "channels/EditedText.h"
#include "image/TextCodec.h"

namespace orb {
namespace {

// ASCII letters only; bytes above 127, katakana among them, pass unchanged.
int Upper(int key) {
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}
bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}
bool IsUpperLetter(int c) {
  return c >= 'A' && c <= 'Z';
}
bool IsEditingKey(int key) {
  return key == kBackspaceChar || key == kEnterChar || key == kEscapeChar;
}

CharVerdict Accept(int key) {
  return {CharAction::Accept, key};
}
CharVerdict Refuse(int key) {
  return {CharAction::Refuse, key};
}
CharVerdict Beep(int key) {
  return {CharAction::Beep, key};
}

bool IsSstvCharacter(int c) {
  return IsDigit(c) || IsUpperLetter(c) || c == '-' || c == '/' || c == '!' || c == '?' || c == ' ';
}

std::string WithoutTrailingComma(std::string text) {
  if (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

}  // namespace

bool IsDisplayByte(int byte, char marketCode) {
  // The range test comes first, so kNoByte (-1) and values above 255 are refused before the cast
  // to unsigned char could wrap them into the table.
  return byte >= 0 && byte <= 0xFF &&
         IsDisplayCharacter(static_cast<unsigned char>(byte), marketCode);
}

CharVerdict DisplayTextChar(int key, char marketCode) {
  return IsEditingKey(key) || IsDisplayByte(key, marketCode) ? Accept(key) : Refuse(key);
}

bool InsertsDisplayTextOnly(std::string_view before, std::string_view after, char marketCode) {
  // When the inserted text cannot be converted for this market, the optional is empty and the
  // answer is false.
  const std::optional<std::string> bytes = Utf8ToBytes(InsertedText(before, after), marketCode);
  return bytes && std::all_of(bytes->begin(), bytes->end(), [marketCode](char c) {
           return IsDisplayByte(static_cast<unsigned char>(c), marketCode);
         });
}

CharVerdict NameChar(int key, char marketCode) {
  if (key == kBackspaceChar || key == kEnterChar) return Accept(key);
  if (key == kEscapeChar) return {CharAction::Drop, key};
  return IsDisplayByte(key, marketCode) ? Accept(key) : Refuse(key);
}

CharVerdict CallSignChar(int key) {
  const int k = Upper(key);
  // An accepted key is the upper-cased one ('a' goes in as 'A'); a refused one is reported as
  // typed.
  return IsDigit(k) || IsUpperLetter(k) || k == '-' || IsEditingKey(k) ? Accept(k) : Refuse(key);
}

CharVerdict PathChar(int key) {
  const int k = Upper(key);
  // Anything but a comma is judged by the call-sign rule on the original key, so a refusal still
  // reports what was typed.
  return k == ',' ? Accept(k) : CallSignChar(key);
}

CharVerdict MsgGroupChar(int key, int length) {
  if (key == kBackspaceChar || key == kEscapeChar) return Accept(key);
  // Tested after Backspace and Escape, so a full memo can still be shortened; below the limit
  // every other key goes in, upper-cased.
  if (length >= kMsgGroupLength) return Beep(key);
  return Accept(Upper(key));
}

CharVerdict GroupCodeChar(int key) {
  const int k = Upper(key);
  return IsDigit(k) || IsUpperLetter(k) || IsEditingKey(k) ? Accept(k) : Beep(key);
}

CharVerdict ReplyMessageChar(int key, int length) {
  if (key == kBackspaceChar || key == kEscapeChar) return Accept(key);
  if (length >= kReplyMessageLength) return Beep(key);
  return key >= 32 && key <= 126 ? Accept(key) : Refuse(key);
}

CharVerdict SstvTextChar(int key) {
  const int k = Upper(key);
  return IsSstvCharacter(k) || IsEditingKey(k) ? Accept(k) : Refuse(key);
}

CheckedText CheckGroupList(std::string_view text, std::string_view lastValid, GroupList list) {
  // The reply for any refusal: the last valid text, stored without a trailing comma.
  const CheckedText refused{std::string(lastValid), WithoutTrailingComma(std::string(lastValid)),
                            true};
  const std::size_t longestName = list == GroupList::Bln ? 4 : 9;
  for (char c : text) {
    const bool allowed = IsDigit(c) || IsUpperLetter(c) || c == '-' || c == ',' ||
                         (c == '*' && list == GroupList::Msg);
    if (!allowed) return refused;
  }
  // Each leading comma is stripped by one recursion, so ",,AB" becomes "AB" with refused set.
  if (!text.empty() && text.front() == ',') {
    // The text without its leading comma stands, but the user is told.
    CheckedText rest = CheckGroupList(text.substr(1), lastValid, list);
    rest.refused = true;
    return rest;
  }
  // Six commas mean a seventh name, or six names and a trailing comma, as in "A,B,C,D,E,F,".
  if (std::count(text.begin(), text.end(), ',') > 5) return refused;
  if (text.find(",,") != std::string_view::npos) return refused;
  std::size_t start = 0;
  // The bound includes text.size() so the name after the last comma is measured; after a trailing
  // comma that name has length 0 and passes. An empty text passes too. "ABCDE" in a BLN list is
  // refused, since 5 exceeds 4.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    if (comma - start > longestName) return refused;
    start = comma + 1;
  }
  return {std::string(text), WithoutTrailingComma(std::string(text)), false};
}

CheckedText CheckSstvText(std::string_view text, std::string_view lastValid) {
  for (char c : text)
    if (!IsSstvCharacter(static_cast<unsigned char>(c)))
      return {std::string(lastValid), std::string(lastValid), true};
  return {std::string(text), std::string(text), false};
}

std::string GroupCodeStored(std::string_view text) {
  // Truncates to three positions, then pads; "A" becomes "A00" and " B" becomes "0B0".
  std::string code(text.substr(0, 3));
  code.resize(3, ' ');
  std::replace(code.begin(), code.end(), ' ', '0');
  return code;
}

std::string RemoteCodeStored(std::string_view text) {
  // Only truncated or padded with blanks, so "7" becomes "7  ".
  std::string code(text.substr(0, 3));
  code.resize(3, ' ');
  return code;
}

}  // namespace orb
