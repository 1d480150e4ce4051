#pragma once
// The two radio-menu items whose controls depend on each other: band selection (item 0 with the
// transmit and control band groups, items 1 and 2) and the lock (item 5, two exclusive boxes).

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// What the band-select frame shows. Band positions: 0 "A" band, 1 "B" band.
struct BandSelectView {
  bool aChecked = false;
  bool bChecked = false;
  bool groupsEnabled = false;
  int transmitBand = 0;
  int controlBand = 0;
  friend bool operator==(const BandSelectView&, const BandSelectView&) = default;
};

// The frame for items 0, 1 and 2. Dual band ("1") checks both boxes and enables the groups;
// otherwise the box of the transmit band alone is checked and the groups are disabled.
BandSelectView ShowBandSelect(std::string_view item0, std::string_view item1,
                              std::string_view item2);

// A click on one band box and what it stores. Items 1 and 2 change only when a band is dropped.
struct BandSelectChange {
  BandSelectView view;
  std::string item0;
  std::optional<std::string> item1;
  std::optional<std::string> item2;
};
// `bandB` tells which box was clicked, `nowChecked` its new state, `view` the frame before.
BandSelectChange ClickBandBox(const BandSelectView& view, bool bandB, bool nowChecked);

struct LockView {
  bool lock = false;
  bool allLock = false;
  friend bool operator==(const LockView&, const LockView&) = default;
};
// "1" checks "Lock", "2" checks "All Lock", anything else neither.
LockView ShowLock(std::string_view item5);
// A click on "Lock" (or, with `allLock`, on "All Lock"): the boxes after it and the item value.
struct LockChange {
  LockView view;
  std::string item5;
};
LockChange ClickLock(bool allLock, bool nowChecked);

}  // namespace orb
