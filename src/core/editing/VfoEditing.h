#pragma once
// The VFO editor's rules. A band index 0..8 is the VFO slot, the programmable-VFO slot and the
// narrow-flag slot; the frequency is fitted into the band's programmable-VFO range.

#include <string>
#include <vector>

#include "editing/ChannelEntry.h"
#include "editing/ProgramVfo.h"
#include "image/RadioImage.h"

namespace orb {

struct VfoEntry : ChannelEntry {
  // "Output Power": 0 "High", 1 "Mid", 2 "Low". A stored 3 ("EL") is not in the list; it is kept
  // until the user picks a power.
  int power = 0;
  bool powerEnabled = false;
  ProgramVfoBoxes edges;  // "Program VFO"
  bool narrow = false;
  bool narrowVisible = false;

  friend bool operator==(const VfoEntry&, const VfoEntry&) = default;
};

// The "Band" list for the market type.
std::vector<std::string> VfoBandItems(char marketCode, bool wideBand);
// Band index of a band name of that list; any other name gives 8.
int VfoBandIndex(std::string_view bandName);

// Frequency and step shown for a band whose record leaves them empty.
struct BandDefaults {
  std::string frequency;
  int step = 3;
};
BandDefaults VfoBandDefaults(int band, char marketCode, std::string_view variantCode);

VfoEntry LoadVfoEntry(const RadioImage& image, int band);

// Enter in "Rx Frequency" or "Offset": the program-VFO boxes are completed and their record is
// stored first (also when the entry is then rejected), then the frequency is fitted into that
// range.
struct VfoEnterResult {
  VfoEntry entry;
  std::string message;
  std::string programVfoRecord;  // to store in the band's programmable-VFO slot
};
VfoEnterResult VfoEnter(const RadioImage& image, int band, const VfoEntry& entry);

// A save stores the programmable-VFO record and the narrow flag in any case and the VFO record
// when `vfo` is not rejected.
struct VfoSave {
  ProgramVfoBoxes edges;  // the completed boxes, shown after the save attempt
  std::string programVfoRecord;
  std::string narrowFlag;
  BuiltRecord vfo;
};
VfoSave BuildVfoRecords(const RadioImage& image, int band, const VfoEntry& entry);

}  // namespace orb
