#include "menus/RadioMenuRules.h"

namespace orb {

BandSelectView ShowBandSelect(std::string_view item0, std::string_view item1,
                              std::string_view item2) {
  BandSelectView view;
  view.transmitBand = item1 != "0" ? 1 : 0;
  view.controlBand = item2 != "0" ? 1 : 0;
  if (item0 == "1") {
    view.aChecked = view.bChecked = view.groupsEnabled = true;
  } else {
    view.aChecked = item1 == "0";
    view.bChecked = !view.aChecked;
  }
  return view;
}

BandSelectChange ClickBandBox(const BandSelectView& view, bool bandB, bool nowChecked) {
  BandSelectChange change{view, "0", std::nullopt, std::nullopt};
  BandSelectView& v = change.view;
  (bandB ? v.bChecked : v.aChecked) = nowChecked;
  if (nowChecked) {
    // Both boxes may now be checked: dual band. A box checked while the other already was is
    // the only way here, since one box is always checked.
    if (v.aChecked && v.bChecked) {
      v.groupsEnabled = true;
      change.item0 = "1";
    }
    return change;
  }
  // One band dropped: the other one carries everything.
  const int band = bandB ? 0 : 1;
  v.aChecked = band == 0;
  v.bChecked = band == 1;
  v.transmitBand = v.controlBand = band;
  v.groupsEnabled = false;
  change.item1 = change.item2 = std::to_string(band);
  return change;
}

LockView ShowLock(std::string_view item5) {
  return {item5 == "1", item5 == "2"};
}

LockChange ClickLock(bool allLock, bool nowChecked) {
  if (!nowChecked) return {{false, false}, "0"};
  return allLock ? LockChange{{false, true}, "2"} : LockChange{{true, false}, "1"};
}

}  // namespace orb
