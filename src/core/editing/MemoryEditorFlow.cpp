#include "editing/MemoryEditorFlow.h"

#include "messages/UserTexts.h"

namespace orb {

void MemoryEditorFlow::Open(int position) {
  if (position < kFirstChannelPosition || position > kLastChannelPosition)
    position = kFirstChannelPosition;
  view_.ShowPosition(position);
  Load(position, true);
}

void MemoryEditorFlow::Load(int position, bool showChannelText) {
  position_ = position;
  view_.ShowEntry(LoadMemoryEntry(host_.Image(), position));
  if (showChannelText) {
    view_.ShowChannelText(ChannelBoxText(position));
    typing_.Shown(position);
  }
  changed_ = false;
}

bool MemoryEditorFlow::Save(bool showChannelText) {
  // The document counts as changed by every save attempt, also one that is then refused.
  host_.MarkModified();
  const BuiltRecord built = BuildMemoryRecord(host_.Image(), position_, view_.ReadEntry());
  if (!built.ok()) {
    host_.Tell(built.error);
    return false;
  }
  host_.StoreRecord(RecordKind::Memory, position_, built.record);
  host_.RefreshViews();
  Load(position_, showChannelText);  // the user sees the fitted values
  if (built.rounded) host_.Tell(kFrequencyRoundedText);
  return true;
}

bool MemoryEditorFlow::MoveFromBox(int position, const std::string& text) {
  if (changed_ && host_.Ask(kMovePromptText) && !Save(false)) {
    view_.ShowChannelText(ChannelBoxText(position_));
    typing_.Shown(position_);
    return false;
  }
  view_.ShowPosition(position);
  Load(position, false);
  typing_.Accepted(text);
  return true;
}

void MemoryEditorFlow::ChannelTextEdited(const std::string& text) {
  const ChannelBoxTyping::Reaction r = typing_.TextChanged(text);
  switch (r.kind) {
    case ChannelBoxTyping::Reaction::None:
      return;
    case ChannelBoxTyping::Reaction::Invalid:
      host_.Tell(kInvalidChannelText);
      view_.ShowChannelText(r.restoreText);
      return;
    case ChannelBoxTyping::Reaction::Move:
      MoveFromBox(r.position, text);
      return;
  }
}

bool MemoryEditorFlow::SpinnerMoving(bool* prompted) {
  if (prompted) *prompted = false;
  if (!changed_) return true;
  if (prompted) *prompted = true;
  if (host_.Ask(kMovePromptText)) return Save();
  changed_ = false;  // No drops the changes
  return true;
}

void MemoryEditorFlow::SpinnerMoved(int position) {
  if (position < kFirstChannelPosition) position = kLastChannelPosition;
  if (position > kLastChannelPosition) position = kFirstChannelPosition;
  view_.ShowPosition(position);
  Load(position, true);
}

void MemoryEditorFlow::NavigationKeyPressed(NavigationKey key) {
  // The box handling comes first; with the box naming this channel it is where the question
  // about unsaved changes is asked. A failed save does not stop the move: the entry is dropped.
  const std::string text = typing_.TextForPageKey(view_.ChannelText(), position_);
  MoveFromBox(ChannelBoxPosition(text), text);
  const int next = NavigateTo(key, position_ - 1, kLastChannelPosition) + 1;
  view_.ShowPosition(next);
  Load(next, true);
}

void MemoryEditorFlow::EnterPressed() {
  const MemoryEntry typed = view_.ReadEntry();
  const Normalised<MemoryEntry> n = MemoryEnter(host_.Image(), typed);
  if (n.message != kFrequencyRoundedText && !n.message.empty()) {
    host_.Tell(n.message);
    return;
  }
  view_.ShowEntry(n.entry);
  // What Enter puts into the controls is not stored yet: leaving asks about it like an edit.
  if (ShowsOtherValues(typed, n.entry)) changed_ = true;
  if (!n.message.empty()) host_.Tell(n.message);
}

bool MemoryEditorFlow::CloseRequested() {
  if (changed_ && host_.Ask(kClosePromptText) && !Save()) return false;
  changed_ = false;
  return true;
}

}  // namespace orb
