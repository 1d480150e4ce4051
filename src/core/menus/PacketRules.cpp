/*
 * Converts packet-menu items between their stored text and what the edit controls show. It covers
 * the position-limit distance of item 32, kept as four digits counted in tens and capped at 2500,
 * and the unit label of item 33. It also builds station icon codes, "0,p" for a built-in icon and
 * "1,<table><symbol>" for one's own. It supplies the symbol and table characters an icon picker
 * offers and the "[Use]" row number. The functions keep no state and need no call order.
 */
#include "menus/PacketRules.h"

#include <array>
#include <cstdio>

namespace orb {
namespace {

constexpr int kLargestDistance = 2500;

// There are 94 consecutive characters starting at '!', covering printable ASCII from '!' to '~'.
constexpr std::array<char, 94> kSymbols = [] {
  std::array<char, 94> s{};
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>('!' + i);
  return s;
}();

// The first two entries are the tables '/' and '\\', followed by '0'..'9' and 'A'..'Z', for 38 in
// all.
constexpr std::array<char, 38> kOverlayTables = [] {
  std::array<char, 38> t{'/', '\\'};
  for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(2 + i)] = static_cast<char>('0' + i);
  for (int i = 0; i < 26; ++i) t[static_cast<std::size_t>(12 + i)] = static_cast<char>('A' + i);
  return t;
}();

constexpr std::string_view kOverlaySymbols = "#&0>A^nsuv";

// A non-digit counts as zero; for example "12 0" gives 1200.
int DigitsValue(std::string_view text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  return value;
}

std::string FourDigits(int value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", value);
  return buf;
}

}  // namespace

bool PositionLimitOn(std::string_view item32) {
  return item32 != kPositionLimitOff;
}

std::string PositionLimitSwitchedOn(std::string_view item32) {
  return PositionLimitOn(item32) ? std::string(item32) : "0010";
}

std::string DistanceShownText(std::string_view item32) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d", DigitsValue(item32.substr(0, 4)));
  return buf;
}

// The fourth character is always replaced by '0'. For example "25" pads to "25 0" and gives "2500"
// unflagged, while "300" becomes 3000 and is capped to "2500" with the flag set. An empty edit
// gives 0, which becomes "0010".
DistanceEntry CheckDistance(std::string_view editText) {
  std::string digits(editText.substr(0, 4));
  digits.resize(4, ' ');
  digits[3] = '0';  // the radio counts the distance in tens
  int value = DigitsValue(digits);
  if (value > kLargestDistance) return {FourDigits(kLargestDistance), true};
  if (value == 0) value = 10;
  return {FourDigits(value), false};
}

const char* DistanceUnitLabel(std::string_view item33) {
  return item33 == "0" ? "mile" : "km";
}

IconCode ParseIconCode(std::string_view code) {
  if (!code.empty() && code.front() == '0') {
    const char p = code.size() > 2 ? code[2] : 0;
    if (p >= '0' && p <= '9') return {p - '0'};
    if (p >= 'A' && p <= 'E') return {10 + (p - 'A')};
    return {};
  }
  // Any code not starting with '0', empty included, is a free icon; missing characters become
  // '\0'.
  return {kFreeIconPosition, code.size() > 2 ? code[2] : '\0', code.size() > 3 ? code[3] : '\0'};
}

std::string BuiltInIconCode(int position) {
  if (position < 0 || position >= kBuiltInIconCount) return {};
  // This inverts ParseIconCode; for example position 11 gives "0,B".
  const char p = static_cast<char>(position < 10 ? '0' + position : 'A' + (position - 10));
  return std::string("0,") + p;
}

std::string OwnIconCode(char table, char symbol) {
  std::string code = "1,";
  code += table;
  code += symbol;
  return code;
}

std::span<const char> IconSymbols() {
  return kSymbols;
}

std::span<const char> IconTables(char symbol) {
  // Only symbols listed in kOverlaySymbols offer all 38 tables; any other symbol, and symbol 0,
  // offers only the first two.
  const bool overlay = symbol != 0 && kOverlaySymbols.find(symbol) != std::string_view::npos;
  return std::span<const char>(kOverlayTables).first(overlay ? kOverlayTables.size() : 2);
}

int StepIconPosition(int position, int step, int count) {
  if (count <= 0) return 0;
  // The second modulo wraps negative steps; for example position 0, step -1 and count 15 give 14.
  return ((position + step) % count + count) % count;
}

int InUseRow(std::string_view item) {
  // "1".."5" give 1..5; any other text, empty included, gives 0.
  return item.size() == 1 && item[0] >= '1' && item[0] <= '5' ? item[0] - '0' : 0;
}

}  // namespace orb
