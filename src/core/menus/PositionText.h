#pragma once
// The stored position (packet items 15..19) and its two faces: the cells of the position grids
// and the boxes of the position editor.
//
// Stored text, 17 characters: latitude degrees (2), minutes (2), thousandths of a minute (3),
// "0" north / "1" south; longitude degrees (3), minutes (2), thousandths (3), "0" east /
// "1" west.

#include <optional>
#include <string>
#include <string_view>

namespace orb {

inline constexpr std::size_t kPositionTextLength = 17;

// Whether positions are written with seconds: only for market code "0" with the position format
// (packet item 26) "0" = "dd mm ss.s".
bool UsesSeconds(char marketCode, std::string_view formatItem);

// Grid cells as screen text (UTF-8, with the degree sign "º"): "N 35º 39.12'" and
// "E 139º 45.67'". A text of 16 characters or fewer gives two empty cells.
struct PositionCells {
  std::string latitude;
  std::string longitude;
  friend bool operator==(const PositionCells&, const PositionCells&) = default;
};
PositionCells PositionGridCells(std::string_view text, char marketCode,
                                std::string_view formatItem);

// Seconds of a three-digit minute fraction, "%4.1f" ("123" gives " 7.4").
std::string SecondsFromFraction(std::string_view fraction);
// Three-digit minute fraction of a seconds text, rounded ("7.4" gives "123", "30.0" "500").
std::string FractionFromSeconds(std::string_view seconds);

// The editor's boxes. Without seconds, `minutes` holds whole minutes, "." and the fraction (three
// digits for market code "0", two otherwise) and the seconds boxes are unused.
struct PositionBoxes {
  std::string latDegrees, latMinutes, latSeconds;
  bool north = false;
  std::string lonDegrees, lonMinutes, lonSeconds;
  bool east = false;
  friend bool operator==(const PositionBoxes&, const PositionBoxes&) = default;
};
// Missing characters give blank boxes and a hemisphere that is not "0" (south, west).
PositionBoxes LoadPositionBoxes(std::string_view text, char marketCode, bool seconds);
// The 17-character text of the boxes; every blank is written as "0".
std::string SavePositionBoxes(const PositionBoxes& boxes, char marketCode, bool seconds);

// Range check of one box after a change; blanks count as 0. Returns the replacement text when
// the value is out of range (kInvalidDataText is then due).
enum class PositionBox {
  LatitudeDegrees,      // up to 90
  LongitudeDegrees,     // up to 180
  MinutesWithFraction,  // whole minutes up to 59
  Minutes,              // up to 59 (seconds format)
  Seconds,              // whole seconds up to 59
};
std::optional<std::string> PositionBoxReplacement(PositionBox box, std::string_view text);

}  // namespace orb
