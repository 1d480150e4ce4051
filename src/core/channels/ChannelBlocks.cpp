/*
 * Block edits on the memory records of a RadioImage. Each edit normalizes the chosen slots, copies
 * one range's records into a vector with RangeRecords, rearranges that vector, and writes it back
 * with StoreRange. StoreRange renumbers each record to the slot it lands in and sets only the
 * slots whose text differs, so `changed` is true only when the image really changed. The numbered
 * channels and the program-scan edges are handled as separate ranges, and no vector operation
 * crosses from one into the other. Refusals are detected before anything is written, so a refused
 * edit leaves the image as it was.
 */
#include "channels/ChannelBlocks.h"

#include <algorithm>

namespace orb {
namespace {

// Numbered channels run from slot 1 to kMemoryChannelCount; the edges take the slots after them up
// to kLastMemoryIndex.
constexpr SlotRange kChannels{1, kMemoryChannelCount};
constexpr SlotRange kEdges{kMemoryChannelCount + 1, kLastMemoryIndex};

// A range is told apart by its first slot alone.
bool IsEdgeRange(const SlotRange& range) {
  return range.first > kMemoryChannelCount;
}

// "channel 001" or "L0": how a message names a slot.
std::string SlotName(int slot) {
  return slot > kMemoryChannelCount ? MemoryChannelName(slot)
                                    : "channel " + MemoryChannelName(slot);
}

// The records of a range, in slot order (index 0 is the range's first slot).
std::vector<std::string> RangeRecords(const RadioImage& image, const SlotRange& range) {
  std::vector<std::string> records;
  records.reserve(static_cast<std::size_t>(range.last - range.first + 1));
  for (int slot = range.first; slot <= range.last; ++slot)
    records.push_back(image.GetMemoryRecord(slot));
  return records;
}

// Writes the records back, each renumbered to its slot. True when any slot changed.
bool StoreRange(RadioImage& image, const SlotRange& range,
                const std::vector<std::string>& records) {
  bool changed = false;
  for (int slot = range.first; slot <= range.last; ++slot) {
    // Records are indexed from the range's first slot. Renumbering here is what makes a moved
    // record name its new row, and comparing before setting keeps untouched slots from counting as
    // changes.
    const std::string record =
        RenumberedRecord(records[static_cast<std::size_t>(slot - range.first)], slot);
    if (record == image.GetMemoryRecord(slot)) continue;
    image.SetMemoryRecord(slot, record);
    changed = true;
  }
  return changed;
}

// Emptiness is judged by the length of the receive frequency field, not by the record being "". A
// record whose frequency has one character counts as empty, so gaps can open or close over it.
bool EmptyRecordText(const std::string& record) {
  return FieldOf(record, ChannelField::RxFrequency).size() < 2;
}

// The selected slots of `range`, ascending.
std::vector<int> SlotsIn(const std::vector<int>& selection, const SlotRange& range) {
  std::vector<int> out;
  for (int slot : selection)
    if (range.Contains(slot)) out.push_back(slot);
  return out;
}

}  // namespace

SlotRange MemoryRangeOf(int slot) {
  return slot > kMemoryChannelCount ? kEdges : kChannels;
}

bool IsEmptyMemorySlot(const RadioImage& image, int slot) {
  return EmptyRecordText(image.GetMemoryRecord(slot));
}

std::string RenumberedRecord(const std::string& record, int slot) {
  // An empty record is not given a name, so cleared slots stay "".
  if (record.empty()) return record;
  const std::size_t comma = record.find(',');
  // Everything before the first comma is replaced by the slot's name. A record without any comma
  // becomes the name followed by a single comma.
  return MemoryChannelName(slot) + (comma == std::string::npos ? "," : record.substr(comma));
}

std::vector<int> NormalizedSelection(std::vector<int> chosen) {
  // Example: {5, 0, 3, 5, 221} becomes {3, 5}; 0 and 221 fall outside 1..220, and the duplicate 5
  // is removed by unique after the sort.
  std::erase_if(chosen, [](int s) { return s < 1 || s > kLastMemoryIndex; });
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  return chosen;
}

BlockResult EmptyChannels(RadioImage& image, const std::vector<int>& chosen) {
  BlockResult result;
  result.selection = NormalizedSelection(chosen);
  for (int slot : result.selection) {
    // Slots that are already "" are skipped, so `changed` stays false when nothing was there.
    if (image.GetMemoryRecord(slot).empty()) continue;
    image.SetMemoryRecord(slot, "");
    result.changed = true;
  }
  return result;
}

BlockResult InsertEmptyChannel(RadioImage& image, int slot) {
  BlockResult result;
  // An out-of-range slot gives an empty result with no message.
  if (slot < 1 || slot > kLastMemoryIndex) return result;
  result.selection = {slot};
  const SlotRange range = MemoryRangeOf(slot);
  int gap = slot;
  while (gap <= range.last && !IsEmptyMemorySlot(image, gap)) ++gap;
  if (gap > range.last) {
    result.message = "No empty channel follows " + SlotName(slot) + " up to " +
                     SlotName(range.last) + ", so no channel can move down.\n" +
                     "Delete or move a channel first.";
    return result;
  }
  std::vector<std::string> records = RangeRecords(image, range);
  const auto at = records.begin() + (slot - range.first);
  // The empty record at the gap moves up to the row; everything between moves down one.
  std::rotate(at, records.begin() + (gap - range.first), records.begin() + (gap - range.first + 1));
  *at = "";
  result.changed = StoreRange(image, range, records);
  return result;
}

BlockResult DeleteAndCloseGap(RadioImage& image, const std::vector<int>& chosen) {
  BlockResult result;
  const std::vector<int> selection = NormalizedSelection(chosen);
  if (selection.empty()) return result;
  // Afterwards only the first selected slot is selected.
  result.selection = {selection.front()};
  for (const SlotRange& range : {kChannels, kEdges}) {
    const std::vector<int> selected = SlotsIn(selection, range);
    if (selected.empty()) continue;
    std::vector<std::string> records = RangeRecords(image, range);
    // From the last selected slot back, so the earlier ones stay where they are.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      const auto at = records.begin() + (*it - range.first);
      // The search starts after the removed row. With no empty row behind it, the gap is the end
      // of the range and everything up to there moves up.
      auto gap = at + 1;
      while (gap != records.end() && !EmptyRecordText(*gap)) ++gap;
      // The removed record leaves; the block behind it moves up and the gap opens at its end.
      std::rotate(at, at + 1, gap);
      *(gap - 1) = "";
    }
    // StoreRange is called first so that it runs for each range even when an earlier range already
    // changed something.
    result.changed = StoreRange(image, range, records) || result.changed;
  }
  return result;
}

BlockResult MoveChannels(RadioImage& image, const std::vector<int>& chosen, int step) {
  BlockResult result;
  const std::vector<int> selection = NormalizedSelection(chosen);
  // A step other than -1 or +1 gives an empty result with no message.
  if (selection.empty() || (step != -1 && step != 1)) return result;
  for (int slot : selection) {
    const SlotRange range = MemoryRangeOf(slot);
    const bool edges = IsEdgeRange(range);
    // Every selected slot is checked before any swap, so a refusal leaves the image untouched and
    // keeps the selection as it was.
    if (step < 0 && slot == range.first) {
      result.message = (edges ? "L0 is the first program-scan edge"
                              : "Channel 001 is the first memory channel") +
                       std::string(": the selection cannot move up.");
      result.selection = selection;
      return result;
    }
    if (step > 0 && slot == range.last) {
      result.message =
          (edges ? "U9 is the last program-scan edge" : "Channel 200 is the last memory channel") +
          std::string(": the selection cannot move down.");
      result.selection = selection;
      return result;
    }
  }
  for (const SlotRange& range : {kChannels, kEdges}) {
    std::vector<int> selected = SlotsIn(selection, range);
    if (selected.empty()) continue;
    std::vector<std::string> records = RangeRecords(image, range);
    // Moving up, the first selected channel swaps first; moving down, the last one does, so a
    // block passes its neighbour from one end to the other.
    if (step > 0) std::reverse(selected.begin(), selected.end());
    for (int slot : selected) {
      const std::size_t i = static_cast<std::size_t>(slot - range.first);
      std::swap(records[i], records[i + static_cast<std::size_t>(step)]);
    }
    result.changed = StoreRange(image, range, records) || result.changed;
  }
  for (int slot : selection) result.selection.push_back(slot + step);
  return result;
}

BlockResult MoveChannelsTo(RadioImage& image, const std::vector<int>& chosen, int target) {
  BlockResult result;
  const std::vector<int> selection = NormalizedSelection(chosen);
  if (selection.empty() || target < 1 || target > kLastMemoryIndex) return result;
  result.selection = selection;
  const SlotRange range = MemoryRangeOf(target);
  // The selection is sorted, so checking its first and last slots shows that all of it lies in the
  // target's range.
  if (!range.Contains(selection.front()) || !range.Contains(selection.back())) {
    result.message =
        "Channels cannot move between the memory channels 001-200 and the program-scan edges "
        "L0-U9.";
    return result;
  }
  const std::vector<std::string> records = RangeRecords(image, range);
  std::vector<std::string> block;
  std::vector<std::string> rest;
  for (int slot = range.first; slot <= range.last; ++slot) {
    const std::string& record = records[static_cast<std::size_t>(slot - range.first)];
    (std::binary_search(selection.begin(), selection.end(), slot) ? block : rest).push_back(record);
  }
  const int count = static_cast<int>(block.size());
  // Clamped so the block fits. Example: 3 records and target 199 in 1..200 give first = 198.
  const int first = std::min(target, range.last - count + 1);
  // `rest` is short by `count` entries; inserting the block restores the full range size that
  // StoreRange indexes over.
  rest.insert(rest.begin() + (first - range.first), block.begin(), block.end());
  result.changed = StoreRange(image, range, rest);
  result.selection.clear();
  for (int i = 0; i < count; ++i) result.selection.push_back(first + i);
  return result;
}

std::string SelectionStatusText(std::size_t rows) {
  return std::to_string(rows) + " channels selected";
}

}  // namespace orb
