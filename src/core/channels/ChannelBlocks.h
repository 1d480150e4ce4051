#pragma once
// Work on many memory channels at once: the selection ranges, opening and closing gaps, moving
// blocks up, down or to another row. The numbered channels 001..200 and the program-scan edges
// L0..U9 are two separate ranges: a block never runs from one into the other, and nothing ever
// falls off the end of a range. Every record that moves is renumbered to its new channel, so
// field 0 always names the row it stands in.

#include <string>
#include <vector>

#include "image/RadioImage.h"

namespace orb {

// The slots of one range: 1..200 or 201..220.
struct SlotRange {
  int first = 1;
  int last = kMemoryChannelCount;
  bool Contains(int slot) const { return slot >= first && slot <= last; }
};
// The range memory slot `slot` (1..220) belongs to.
SlotRange MemoryRangeOf(int slot);

// A memory slot is empty when its receive frequency has fewer than two characters (as the sort
// sees it).
bool IsEmptyMemorySlot(const RadioImage& image, int slot);
// `record` with field 0 naming memory slot `slot`; an empty record stays empty.
std::string RenumberedRecord(const std::string& record, int slot);

// Memory slots 1..220 in ascending order, each once; anything else is dropped.
std::vector<int> NormalizedSelection(std::vector<int> chosen);

// What a block command did. When nothing could be done, `changed` is false, the image is as it
// was and `message` says why (empty when there was simply nothing to do).
struct BlockResult {
  bool changed = false;
  std::string message;
  // The rows to select afterwards: the channels the user was working on, where they are now.
  std::vector<int> selection;
};

// Empties every selected slot (Delete and Cut of a selection).
BlockResult EmptyChannels(RadioImage& image, const std::vector<int>& chosen);

// Opens an empty channel at `slot`: the channels from there up to the next empty channel of the
// range move down by one. Refused when no empty channel follows in the range.
BlockResult InsertEmptyChannel(RadioImage& image, int slot);

// Removes the selected channels; after each, the channels up to the next empty one move up by
// one. Selecting an empty row closes that gap.
BlockResult DeleteAndCloseGap(RadioImage& image, const std::vector<int>& chosen);

// Moves the selection one channel up (`step` -1) or down (+1), each selected channel swapping
// with its neighbour. Refused when a selected channel is at the end of its range.
BlockResult MoveChannels(RadioImage& image, const std::vector<int>& chosen, int step);

// Moves the selected channels, in their order, to stand from `target` on (a drag and drop); the
// channels between make room. The selection and `target` must lie in one range; a block that
// would run past the end of the range is moved to end there.
BlockResult MoveChannelsTo(RadioImage& image, const std::vector<int>& chosen, int target);

// The status bar text of a selection of more than one row: "12 channels selected".
std::string SelectionStatusText(std::size_t rows);

}  // namespace orb
