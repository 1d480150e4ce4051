#pragma once
// Rules of the packet pages beside their tables: the position limit with its distance and unit,
// the station icon code, and the "in use" number of the message and position lists.

#include <span>
#include <string>
#include <string_view>

namespace orb {

// ---- Position limit (packet item 32, four digits, "0000" when off) and unit (item 33) ----

inline constexpr char kPositionLimitOff[] = "0000";
bool PositionLimitOn(std::string_view item32);
// The item after "ON" is checked: an off limit becomes "0010", any other value stays.
std::string PositionLimitSwitchedOn(std::string_view item32);
// The distance edit's text for an item: the number without leading zeros, right-aligned in the
// four positions ("0010" shows "  10").
std::string DistanceShownText(std::string_view item32);

struct DistanceEntry {
  std::string stored;     // four digits; also what the edit shows afterwards
  bool tooLarge = false;  // kInvalidDataText is due
  friend bool operator==(const DistanceEntry&, const DistanceEntry&) = default;
};
// The distance edit after a change: the last position is always "0", blanks count as "0",
// above 2500 is cut to 2500 (and reported), and 0 becomes 10.
DistanceEntry CheckDistance(std::string_view editText);

// Unit label of the distance: "mile" for item 33 "0", else "km".
const char* DistanceUnitLabel(std::string_view item33);

// ---- Station icon (packet item 7) ----

inline constexpr int kBuiltInIconCount = 15;   // positions 0..14
inline constexpr int kAprsIconPositions = 16;  // position 15: a symbol and table of one's own
inline constexpr int kFreeIconPosition = 15;
inline constexpr int kPosirayIconPositions = 15;

struct IconCode {
  int position = -1;  // 0..14 built in, 15 own symbol; -1 a built-in code naming no icon
  char table = 0;     // own symbol only
  char symbol = 0;
  friend bool operator==(const IconCode&, const IconCode&) = default;
};
// "0,p" names built-in icon p ("0".."9", "A".."E"); any other code is an own symbol "1,ts" with
// table character t and symbol character s.
IconCode ParseIconCode(std::string_view code);
std::string BuiltInIconCode(int position);
std::string OwnIconCode(char table, char symbol);

// The 94 symbols "!" .. "~".
std::span<const char> IconSymbols();
// Tables a symbol may come from: "/" and "\", and for the symbols that take an overlay also the
// digits and capital letters.
std::span<const char> IconTables(char symbol);

// One step up (+1) or down (-1) through `count` positions, wrapping at both ends.
int StepIconPosition(int position, int step, int count);

// ---- Message and position lists ----

// The row (1..5) an "in use" item (43 or 44) marks, or 0 when it marks none.
int InUseRow(std::string_view item);

}  // namespace orb
