#pragma once
// One change applied to many memory channels at once ("Edit Selected Channels..."): step, shift
// and offset, the tone, CTCSS or DCS choice with its codes, AM and lock-out. Each channel takes
// the change the way the memory editor would store it: its record is loaded into the editor's
// entry, changed, normalised as Enter does and built as a save does. A channel that the change
// does not fit is left as it was and listed with the reason.

#include <optional>
#include <string>
#include <vector>

#include "editing/ChannelEntry.h"
#include "image/RadioImage.h"

namespace orb {

// The controls whose "change" box is checked; nothing else of a channel changes.
struct BulkMemoryChange {
  std::optional<int> step;            // step list index, receive (and transmit of a split)
  std::optional<ShiftChoice> shift;   // Simplex, Plus, Minus or Minus76
  std::optional<std::string> offset;  // as typed in "Offset"
  std::optional<SquelchChoice> squelch;
  std::optional<int> toneIndex;
  std::optional<int> ctcssIndex;
  std::optional<int> dcsIndex;
  std::optional<bool> am;
  std::optional<bool> lockout;

  bool Empty() const {
    return !step && !shift && !offset && !squelch && !toneIndex && !ctcssIndex && !dcsIndex &&
           !am && !lockout;
  }
};

struct BulkEditSkip {
  int slot = 0;
  std::string reason;
};

struct BulkEditResult {
  // A message that refuses the whole change (an offset that is no number); nothing changed.
  std::string error;
  int changed = 0;    // channels whose record changed
  int unchanged = 0;  // channels that already had the values
  std::vector<BulkEditSkip> skipped;
};

// Applies `change` to the used channels among `chosen`; empty rows are passed over.
BulkEditResult ApplyBulkMemoryChange(RadioImage& image, const std::vector<int>& chosen,
                                     const BulkMemoryChange& change);

// What the user is told afterwards; "" when every selected channel took the change.
std::string BulkEditReport(const BulkEditResult& result);

}  // namespace orb
