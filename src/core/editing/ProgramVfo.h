#pragma once
// The VFO editor's "Program VFO" boxes: the lower and upper edge of a band's tuning range in
// whole MHz. They are checked while the user types: an edge is clamped into the band's limits as
// soon as it has three digits (four in the 1200 MHz band, where three digits may still grow), the
// other edge follows so that lower <= upper, and on the U.S.A./Canada radio the 1200 MHz band
// skips the ranges the radio may not receive.

#include <string>

#include "image/RadioImage.h"

namespace orb {

// The band's limits in whole MHz; `known` is false when the band has no limit record.
struct BandRange {
  int lo = 0;
  int hi = 0;
  bool known = false;
};
BandRange BandRangeOf(const RadioImage& image, int band);

struct ProgramVfoBoxes {
  std::string lower;
  std::string upper;
  friend bool operator==(const ProgramVfoBoxes&, const ProgramVfoBoxes&) = default;
};

// The boxes after the user changed the lower (or upper) box to the text it now holds.
ProgramVfoBoxes LowerEdgeEdited(ProgramVfoBoxes boxes, int band, BandRange range, char marketCode);
ProgramVfoBoxes UpperEdgeEdited(ProgramVfoBoxes boxes, int band, BandRange range, char marketCode);
// Before Enter and save: an edge that is too short to be a frequency (and in the 1200 MHz band
// one below 800) is replaced by the band's limit.
ProgramVfoBoxes CompleteProgramVfo(ProgramVfoBoxes boxes, int band, BandRange range);
// The stored edges, shown without leading zeros and run through the checks, so a stored range
// outside the band's limits is shown clamped.
ProgramVfoBoxes LoadProgramVfo(const RadioImage& image, int band);
// "2,00144,00148": band number, then both edges as five digits.
std::string ProgrammableVfoRecordText(int band, const ProgramVfoBoxes& boxes);

}  // namespace orb
