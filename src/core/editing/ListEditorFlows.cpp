/*
 * Runs the VFO, call-channel and DTMF editors on a shared base that keeps the changed flag and
 * asks about unsaved changes before a list pick, a Page key or a close. Each editor maps list
 * positions to slots, loads a slot into its view and builds records on save through the host,
 * which marks the document modified, stores records and redraws the grids. Load clears the changed
 * flag, so it has to come after any store. Enter normalises the view's entry and raises the flag
 * when the shown values differ from what was typed.
 */
#include "editing/ListEditorFlows.h"

#include <algorithm>

#include "image/MarketType.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

// The rounding notice is only informative; any other non-empty message stops an Enter.
bool IsError(const std::string& message) {
  return !message.empty() && message != kFrequencyRoundedText;
}

}  // namespace

bool ListEditorFlow::MayLeave() {
  bool stay = false;
  // Only a Yes runs a save; a No or an unchanged entry leaves stay false, so the move goes ahead.
  if (changed_ && host_.Ask(kMovePromptText)) stay = !Save();
  // The question is asked once: after it the entry counts as unchanged, whatever the answer.
  changed_ = false;
  return !stay;
}

void ListEditorFlow::ItemPicked(int position) {
  if (position < 0 || position >= static_cast<int>(items_.size())) return;
  if (!MayLeave()) {
    // The list already shows the picked item, so a failed save puts the selection back on the
    // current slot.
    SelectItem(ItemOfSlot(slot_));
    return;
  }
  Load(SlotOfItem(position));
}

void ListEditorFlow::NavigationKeyPressed(NavigationKey key) {
  if (!MayLeave()) return;
  // Moves work on list positions, not slots, because a VFO item's band index need not equal its
  // position; e.g. PageUp on the last item wraps to 0.
  const int position = NavigateTo(key, ItemOfSlot(slot_), static_cast<int>(items_.size()));
  SelectItem(position);
  Load(SlotOfItem(position));
}

bool ListEditorFlow::CloseRequested() {
  // Closing is refused only when the user asked to save and the save failed.
  if (changed_ && host_.Ask(kClosePromptText) && !Save()) return false;
  changed_ = false;
  return true;
}

// --- VFO

void VfoEditorFlow::Open(const std::string& bandName) {
  const RadioImage& image = host_.Image();
  items_ = VfoBandItems(MarketCode(image), IsWideBand(image));
  view_.ShowItems(items_);
  const int band = VfoBandIndex(bandName);
  SelectItem(ItemOfSlot(band));
  Load(band);
}

int VfoEditorFlow::SlotOfItem(int position) const {
  return VfoBandIndex(items_[static_cast<std::size_t>(position)]);
}

int VfoEditorFlow::ItemOfSlot(int band) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (VfoBandIndex(items_[i]) == band) return static_cast<int>(i);
  // A band missing from the list selects the first item.
  return 0;
}

void VfoEditorFlow::Load(int band) {
  slot_ = band;
  view_.ShowEntry(LoadVfoEntry(host_.Image(), band));
  changed_ = false;
}

void VfoEditorFlow::StoreProgramVfo(const std::string& record) {
  // Enter stores the range too; when the range is new that is a change of the document, and
  // the grids (the status bar shows the range) are redrawn.
  const bool changed = host_.Image().GetProgrammableVfoRecord(slot_) != record;
  if (changed) host_.MarkModified();
  host_.StoreRecord(RecordKind::ProgrammableVfo, slot_, record);
  if (changed) host_.RefreshViews();
}

ProgramVfoBoxes VfoEditorFlow::LowerEdgeEdited(const ProgramVfoBoxes& boxes) {
  changed_ = true;
  const RadioImage& image = host_.Image();
  return orb::LowerEdgeEdited(boxes, slot_, BandRangeOf(image, slot_), MarketCode(image));
}

ProgramVfoBoxes VfoEditorFlow::UpperEdgeEdited(const ProgramVfoBoxes& boxes) {
  changed_ = true;
  const RadioImage& image = host_.Image();
  return orb::UpperEdgeEdited(boxes, slot_, BandRangeOf(image, slot_), MarketCode(image));
}

void VfoEditorFlow::EnterPressed() {
  const VfoEntry typed = view_.ReadEntry();
  const VfoEnterResult r = VfoEnter(host_.Image(), slot_, typed);
  StoreProgramVfo(r.programVfoRecord);
  view_.ShowEntry(r.entry);
  // What Enter puts into the controls is not stored yet: leaving asks about it like an edit.
  if (ShowsOtherValues(typed, r.entry) || typed.edges != r.entry.edges) changed_ = true;
  if (!r.message.empty()) host_.Tell(r.message);
}

bool VfoEditorFlow::Save() {
  host_.MarkModified();
  VfoEntry entry = view_.ReadEntry();
  const VfoSave s = BuildVfoRecords(host_.Image(), slot_, entry);
  // The range and narrow flag are stored before the VFO record is checked, so a rejected entry
  // still changes them.
  host_.StoreRecord(RecordKind::ProgrammableVfo, slot_, s.programVfoRecord);
  host_.StoreRecord(RecordKind::NarrowFlag, slot_, s.narrowFlag);
  if (!s.vfo.ok()) {
    // The range and the narrow flag are stored all the same; the grids show them.
    entry.edges = s.edges;
    view_.ShowEntry(entry);
    host_.RefreshViews();
    host_.Tell(s.vfo.error);
    return false;
  }
  host_.StoreRecord(RecordKind::Vfo, slot_, s.vfo.record);
  host_.RefreshViews();
  // Reloading shows the fitted values and clears the changed flag; it has to follow the store.
  Load(slot_);
  if (s.vfo.rounded) host_.Tell(kFrequencyRoundedText);
  return true;
}

// --- call channels

void CallEditorFlow::Open(int channel) {
  items_ = CallBandItems(MarketCode(host_.Image()));
  view_.ShowItems(items_);
  // Only two call channels exist; e.g. row 5 opens channel 1 and a negative row opens channel 0.
  channel = std::clamp(channel, 0, 1);
  SelectItem(channel);
  Load(channel);
}

void CallEditorFlow::Load(int channel) {
  slot_ = channel;
  view_.ShowEntry(LoadCallEntry(host_.Image(), channel));
  changed_ = false;
}

void CallEditorFlow::EnterPressed() {
  const ChannelEntry typed = view_.ReadEntry();
  const Normalised<ChannelEntry> n = CallEnter(host_.Image(), slot_, typed);
  // On an error the typed entry stays in the view and the changed flag is left as it was.
  if (IsError(n.message)) {
    host_.Tell(n.message);
    return;
  }
  view_.ShowEntry(n.entry);
  if (ShowsOtherValues(typed, n.entry)) changed_ = true;  // as in the VFO editor
  if (!n.message.empty()) host_.Tell(n.message);
}

bool CallEditorFlow::Save() {
  host_.MarkModified();
  const BuiltRecord built = BuildCallRecord(host_.Image(), slot_, view_.ReadEntry());
  if (!built.ok()) {
    host_.Tell(built.error);
    return false;
  }
  host_.StoreRecord(RecordKind::Call, slot_, built.record);
  host_.RefreshViews();
  Load(slot_);
  if (built.rounded) host_.Tell(kFrequencyRoundedText);
  return true;
}

// --- DTMF memories

void DtmfEditorFlow::Open(int channel) {
  items_.clear();
  // The items are just the slot numbers, so positions and slots coincide.
  for (int i = 0; i < kDtmfSlotCount; ++i) items_.push_back(std::to_string(i));
  view_.ShowItems(items_);
  channel = std::clamp(channel, 0, kDtmfSlotCount - 1);
  SelectItem(channel);
  Load(channel);
}

void DtmfEditorFlow::Load(int channel) {
  slot_ = channel;
  view_.ShowEntry(LoadDtmfEntry(host_.Image(), channel));
  changed_ = false;
}

bool DtmfEditorFlow::Save() {
  host_.MarkModified();
  host_.StoreRecord(RecordKind::Dtmf, slot_, BuildDtmfRecord(slot_, view_.ReadEntry()));
  host_.RefreshViews();
  changed_ = false;
  return true;
}

bool DtmfEditorFlow::MayLeave() {
  // The Save result is ignored because a DTMF save always returns true, so leaving is always
  // allowed.
  if (changed_ && host_.Ask(kMovePromptText)) Save();
  changed_ = false;
  return true;
}

bool DtmfEditorFlow::CloseRequested() {
  if (changed_ && host_.Ask(kClosePromptText)) Save();
  changed_ = false;
  return true;
}

}  // namespace orb
