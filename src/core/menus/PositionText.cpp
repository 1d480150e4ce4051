/*
 * Converts a stored position of 17 characters to and from its display forms. Latitude takes
 * degrees at 0–1, minutes at 2–3, thousandths of a minute at 4–6 and a hemisphere flag at 7.
 * Longitude takes degrees at 8–10, minutes at 11–12, thousandths at 13–15 and a flag at 16, where
 * '0' means N or E. PositionGridCells renders the grid text, LoadPositionBoxes fills the edit
 * boxes, and SavePositionBoxes rebuilds the stored text from those boxes. Market code '0' shows
 * three fraction digits and may switch to seconds; other markets show two fraction digits and
 * store '0' as the third.
 */
#include "menus/PositionText.h"

#include <algorithm>
#include <cstdio>

namespace orb {
namespace {

// Numbers are formatted and read by hand: the program runs under the user's locale, whose
// decimal point need not be ".".

std::string Sub(std::string_view text, std::size_t pos, std::size_t count) {
  // An empty result for a start past the end keeps substr from throwing; a count past the end is
  // clamped by substr.
  return pos < text.size() ? std::string(text.substr(pos, count)) : std::string();
}

// Value of the digits of a box; blanks (and any other character) count as 0.
int BoxValue(std::string_view text) {
  int value = 0;
  // Blanks count as digit 0 in their place: " 5" gives 5, but "5 " gives 50.
  for (char c : text) value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  return value;
}

std::string WholePart(std::string_view text) {
  const std::size_t dot = text.find('.');
  return std::string(dot == std::string_view::npos ? text : text.substr(0, dot));
}

// A box as a stored field of `width` digits: blanks become "0"; a short box is filled from the
// left, a long one cut.
std::string DigitField(std::string_view box, std::size_t width) {
  // With width 2: "5" becomes "05", " 7" becomes "07", and "123" becomes "12".
  std::string field(box.substr(0, width));
  std::replace(field.begin(), field.end(), ' ', '0');
  if (field.size() < width) field.insert(0, width - field.size(), '0');
  return field;
}

// Shows a stored number with its leading zero as a blank: "05" " 5", "009" "  9".
std::string BlankLeadingZeros(std::string digits, std::size_t zerosShown) {
  // The last digit is never blanked, and blanking stops at the first nonzero digit: "000" with 2
  // gives "  0".
  for (std::size_t i = 0; i < zerosShown && i + 1 < digits.size() && digits[i] == '0'; ++i)
    digits[i] = ' ';
  return digits;
}

std::string Cell(char hemisphere, std::string_view degrees, std::string_view minutes,
                 std::string_view fraction, bool seconds, char marketCode) {
  // For example, "35" "30" "500" gives "N 35º 30.500'" for market '0', "N 35º 30.50'" for other
  // markets, and a seconds part of "30.0" when seconds are on.
  std::string cell(1, hemisphere);
  cell += ' ';
  cell += BlankLeadingZeros(std::string(degrees), degrees.size() - 1);
  cell += "\u00BA ";
  cell += BlankLeadingZeros(std::string(minutes), 1);
  if (seconds) {
    cell += ' ' + SecondsFromFraction(fraction) + '"';
  } else {
    cell += '.';
    cell += fraction.substr(0, marketCode == '0' ? 3 : 2);
    cell += '\'';
  }
  return cell;
}

std::string MinutesBox(std::string_view minutes, std::string_view fraction) {
  // Keeps a missing position as an empty box rather than ".".
  if (minutes.empty() && fraction.empty()) return {};
  return std::string(minutes) + "." + std::string(fraction);
}

// Example: "30.5" gives "30500" for market '0'; for other markets "5" pads to "50" and the added
// '0' makes "30500". "30.57" gives "30570". The result is always five digits.
std::string SavedMinutes(std::string_view box, char marketCode) {
  const std::size_t dot = box.find('.');
  const std::string_view whole =
      dot == std::string_view::npos ? box.substr(0, 2) : box.substr(0, dot);
  std::string fraction(dot == std::string_view::npos ? Sub(box, 2, std::string_view::npos)
                                                     : Sub(box, dot + 1, std::string_view::npos));
  const std::size_t digits = marketCode == '0' ? 3 : 2;
  std::replace(fraction.begin(), fraction.end(), ' ', '0');
  fraction.resize(digits, '0');
  if (digits == 2) fraction += '0';
  return DigitField(whole.substr(0, 2), 2) + fraction;
}

std::string SavedHalf(std::string_view degrees, std::size_t degreeWidth, std::string_view minutes,
                      std::string_view seconds, bool firstHemisphere, char marketCode,
                      bool withSeconds) {
  std::string half = DigitField(degrees, degreeWidth);
  if (withSeconds)
    half += DigitField(minutes, 2) + FractionFromSeconds(seconds);
  else
    half += SavedMinutes(minutes, marketCode);
  half += firstHemisphere ? '0' : '1';
  return half;
}

}  // namespace

bool UsesSeconds(char marketCode, std::string_view formatItem) {
  return marketCode == '0' && formatItem == "0";
}

PositionCells PositionGridCells(std::string_view text, char marketCode,
                                std::string_view formatItem) {
  if (text.size() < kPositionTextLength) return {};
  const bool seconds = UsesSeconds(marketCode, formatItem);
  return {Cell(text[7] == '0' ? 'N' : 'S', text.substr(0, 2), text.substr(2, 2), text.substr(4, 3),
               seconds, marketCode),
          Cell(text[16] == '0' ? 'E' : 'W', text.substr(8, 3), text.substr(11, 2),
               text.substr(13, 3), seconds, marketCode)};
}

std::string SecondsFromFraction(std::string_view fraction) {
  // Thousandths of a minute times 60, in tenths of a second. 6 x f never ends in 5, so the
  // rounding has no ties.
  const int tenths = (BoxValue(fraction.substr(0, 3)) * 6 + 5) / 10;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d.%d", tenths / 10, tenths % 10);
  return buf;
}

std::string FractionFromSeconds(std::string_view seconds) {
  const std::size_t dot = seconds.find('.');
  // "30.0" gives 300 tenths, which become "500". Only one digit after the point counts, and "60.0"
  // is capped at "999".
  const int whole = BoxValue(WholePart(seconds));
  const int tenth = dot != std::string_view::npos && dot + 1 < seconds.size()
                        ? BoxValue(seconds.substr(dot + 1, 1))
                        : 0;
  const int tenths = whole * 10 + tenth;
  // tenths / 600 of a minute in thousandths, rounded half up: (tenths x 10 + 3) / 6.
  const int thousandths = std::min((tenths * 10 + 3) / 6, 999);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", thousandths);
  return buf;
}

PositionBoxes LoadPositionBoxes(std::string_view text, char marketCode, bool seconds) {
  PositionBoxes b;
  // A missing flag character counts as south or west.
  b.north = text.size() > 7 && text[7] == '0';
  b.east = text.size() > 16 && text[16] == '0';
  b.latDegrees = Sub(text, 0, 2);
  b.lonDegrees = Sub(text, 8, 3);
  if (seconds) {
    b.latMinutes = Sub(text, 2, 2);
    b.lonMinutes = Sub(text, 11, 2);
    const std::string latFraction = Sub(text, 4, 3);
    const std::string lonFraction = Sub(text, 13, 3);
    // The guard keeps an absent fraction as an empty box, since SecondsFromFraction("") would show
    // " 0.0".
    b.latSeconds = latFraction.empty() ? "" : SecondsFromFraction(latFraction);
    b.lonSeconds = lonFraction.empty() ? "" : SecondsFromFraction(lonFraction);
  } else {
    const std::size_t digits = marketCode == '0' ? 3 : 2;
    b.latMinutes = MinutesBox(Sub(text, 2, 2), Sub(text, 4, digits));
    b.lonMinutes = MinutesBox(Sub(text, 11, 2), Sub(text, 13, digits));
  }
  return b;
}

std::string SavePositionBoxes(const PositionBoxes& b, char marketCode, bool seconds) {
  // The 8 latitude characters followed by the 9 longitude characters.
  return SavedHalf(b.latDegrees, 2, b.latMinutes, b.latSeconds, b.north, marketCode, seconds) +
         SavedHalf(b.lonDegrees, 3, b.lonMinutes, b.lonSeconds, b.east, marketCode, seconds);
}

std::optional<std::string> PositionBoxReplacement(PositionBox box, std::string_view text) {
  // Only the whole part is checked, so "90.5" for latitude gives no replacement, while "95"
  // becomes "90".
  const int value = BoxValue(WholePart(text));
  switch (box) {
    case PositionBox::LatitudeDegrees:
      if (value > 90) return "90";
      break;
    case PositionBox::LongitudeDegrees:
      if (value > 180) return "180";
      break;
    case PositionBox::MinutesWithFraction:
      if (value > 59) return "59.99";
      break;
    case PositionBox::Minutes:
      if (value > 59) return "59";
      break;
    case PositionBox::Seconds:
      if (value > 59) return "59.9";
      break;
  }
  return std::nullopt;
}

}  // namespace orb
