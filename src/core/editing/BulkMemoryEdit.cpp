/*
 * Each used slot in the selection goes through the memory editor's own steps: its record is loaded
 * into an entry, the checked changes are put in, the entry is normalised as Enter does and built
 * as a save does. Any step that would refuse or silently alter the channel skips it with a reason.
 * Only a built record that differs from the stored one is written. BulkEditReport then turns the
 * counts and skips into the text shown afterwards.
 */
#include "editing/BulkMemoryEdit.h"

#include "channels/ChannelBlocks.h"
#include "editing/MemoryEditing.h"
#include "image/RecordFormats.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

// The caption of a step list index, or "?" for an index outside kStepCodes, so a reason never
// reads past the table.
std::string StepCaption(int index) {
  return index >= 0 && index < static_cast<int>(kStepCodes.size()) ? kStepCodes[index].caption
                                                                   : "?";
}

// The channel's entry with the change in it, or the reason the channel cannot take it.
std::optional<std::string> Apply(MemoryEntry& e, const BulkMemoryChange& change) {
  // One step index sets both rows, so a split channel's transmit step follows its receive step.
  if (change.step) {
    e.rxStep = *change.step;
    e.txStep = *change.step;
  }
  // Only a shift that differs is checked, so asking a split channel for the shift it already has
  // is no refusal.
  if (change.shift && *change.shift != e.shift) {
    // A split channel's transmit frequency would be lost.
    if (e.shift == ShiftChoice::Split) return "a split channel keeps its own transmit frequency";
    // The -7.6 MHz shift is refused where the editor would not show it for this channel.
    if (*change.shift == ShiftChoice::Minus76 && !e.minus76Visible)
      return "the -7.6MHz shift is not available on this radio";
    e.shift = *change.shift;
  }
  // The text is stored as typed; ApplyBulkMemoryChange has already refused the whole change if it
  // does not parse.
  if (change.offset) e.offsetText = *change.offset;
  if (change.squelch) e.squelch = *change.squelch;
  if (change.toneIndex) e.toneIndex = *change.toneIndex;
  if (change.ctcssIndex) e.ctcssIndex = *change.ctcssIndex;
  if (change.dcsIndex) e.dcsIndex = *change.dcsIndex;
  // Switching AM off always goes through; only switching it on is checked against the channel.
  if (change.am) {
    if (*change.am && !e.amVisible) return "AM is not available at " + e.rxText + " MHz";
    e.am = *change.am;
  }
  if (change.lockout) {
    if (*change.lockout && !e.lockoutEnabled) return "program-scan edges have no lock-out";
    e.lockout = *change.lockout;
  }
  // No refusal: every checked field is now in the entry.
  return std::nullopt;
}

}  // namespace

BulkEditResult ApplyBulkMemoryChange(RadioImage& image, const std::vector<int>& chosen,
                                     const BulkMemoryChange& change) {
  BulkEditResult result;
  // The offset is checked once, before any channel is touched, so a bad offset changes nothing at
  // all.
  if (change.offset && !ParseOffsetEntry(*change.offset)) {
    result.error = kInvalidOffsetText;
    return result;
  }
  for (int slot : NormalizedSelection(chosen)) {
    // Empty slots are neither counted nor listed, so a selection of empty rows ends with all
    // counts at zero.
    if (IsEmptyMemorySlot(image, slot)) continue;
    MemoryEntry e = LoadMemoryEntry(image, slot);
    if (std::optional<std::string> refusal = Apply(e, change)) {
      result.skipped.push_back({slot, *refusal});
      continue;
    }
    // As Enter does in the editor: the frequencies onto the step raster, the shift and AM as the
    // band allows.
    const Normalised<MemoryEntry> entered = MemoryEnter(image, e);
    // Any message other than the rounding note means Enter refused the entry; only its first line
    // is kept, so kInvalidFrequencyText gives "Invalid Frequency.".
    if (!entered.message.empty() && entered.message != kFrequencyRoundedText) {
      result.skipped.push_back({slot, entered.message.substr(0, entered.message.find('\n'))});
      continue;
    }
    const MemoryEntry& n = entered.entry;
    std::string reason;
    // Enter's result is compared with the changed entry: a different step, a rounding note or a
    // different shift means the band would have altered the channel, so it is skipped; the first
    // of these tests that holds gives the reason.
    if (n.rxStep != e.rxStep)
      reason = "the " + StepCaption(e.rxStep) + " step is not available in this band";
    else if (!entered.message.empty())
      reason = e.rxText + " MHz is not on the " + StepCaption(e.rxStep) + " step";
    else if (n.shift != e.shift)
      reason = "the -7.6MHz shift is not available in this band";
    if (!reason.empty()) {
      result.skipped.push_back({slot, reason});
      continue;
    }
    const BuiltRecord built = BuildMemoryRecord(image, slot, n);
    // A save that fails, or that would round a frequency, leaves the channel as it was.
    if (!built.ok() || built.rounded) {
      result.skipped.push_back({slot, built.ok() ? "a frequency would be rounded" : built.error});
      continue;
    }
    // An identical record is counted but not written, so the image is not touched for it.
    if (built.record == image.GetMemoryRecord(slot)) {
      ++result.unchanged;
      continue;
    }
    image.SetMemoryRecord(slot, built.record);
    ++result.changed;
  }
  return result;
}

std::string BulkEditReport(const BulkEditResult& result) {
  if (!result.error.empty()) return result.error;
  if (result.skipped.empty()) {
    // No skips and no counts: every selected row was empty.
    if (result.changed == 0 && result.unchanged == 0) return "The selected rows hold no channels.";
    return {};
  }
  // With changed 3 and unchanged 2 the heading reads "5 channels took the change. These were left
  // as they were:".
  std::string out = result.changed == 0 && result.unchanged == 0
                        ? std::string("No selected channel could take the change:\n")
                        : std::to_string(result.changed + result.unchanged) + " channels took " +
                              "the change. These were left as they were:\n";
  for (const BulkEditSkip& s : result.skipped)
    out += MemoryChannelName(s.slot) + ": " + s.reason + "\n";
  // Drops the newline after the last skipped channel; `skipped` is not empty here, so `out` ends
  // with one.
  out.pop_back();
  return out;
}

}  // namespace orb
