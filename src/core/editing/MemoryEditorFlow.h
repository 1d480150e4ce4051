#pragma once
// How the memory channel editor runs: which position is edited, when the user is asked about
// unsaved changes, what a save stores, and how the channel box, the spinner and the Page keys
// move between channels. The window turns its events into these calls.

#include <optional>
#include <string>

#include "editing/ChannelBox.h"
#include "editing/EditorHost.h"
#include "editing/MemoryEditing.h"
#include "editing/Navigation.h"

namespace orb {

class MemoryView : public EntryView<MemoryEntry> {
 public:
  virtual std::string ChannelText() const = 0;
  // Puts a text into the channel box without it counting as typing.
  virtual void ShowChannelText(const std::string& text) = 0;
  // The spinner's position.
  virtual void ShowPosition(int position) = 0;
};

class MemoryEditorFlow {
 public:
  MemoryEditorFlow(EditorHost& host, MemoryView& view) : host_(host), view_(view) {}

  // Opening on a row of the memory grid (1..220).
  void Open(int position);
  int Position() const { return position_; }
  bool Changed() const { return changed_; }
  // Any user edit of a control.
  void Edited() { changed_ = true; }

  // Channel box: the key filter and every change of its text by the user.
  std::optional<char32_t> ChannelKey(char32_t key) { return typing_.Key(key); }
  void ChannelTextEdited(const std::string& text);

  // Spinner arrows: asked before the move; false keeps the channel. `prompted` tells the window
  // that a message box came up in the middle of the press, so it lets go of the arrow.
  bool SpinnerMoving(bool* prompted = nullptr);
  // After an allowed move of the spinner (positions wrap around 1..220).
  void SpinnerMoved(int position);

  // Page Up / Page Down / Home / End from any control.
  void NavigationKeyPressed(NavigationKey key);
  // Enter in "Rx Frequency", "Tx Frequency" or "Offset".
  void EnterPressed();
  // "&OK": true when the dialog may close.
  bool OkPressed() { return Save(/*showChannelText=*/true); }
  // "&Close" or Escape: true when the dialog may close.
  bool CloseRequested();
  // A save as OK and a Yes to a prompt run it; true on success.
  bool Save(bool showChannelText = true);

 private:
  void Load(int position, bool showChannelText);
  // The box names `position` (typed `text`): ask about changes, then load it. False when the
  // save failed and the box got the current channel back.
  bool MoveFromBox(int position, const std::string& text);

  EditorHost& host_;
  MemoryView& view_;
  ChannelBoxTyping typing_;
  int position_ = kFirstChannelPosition;
  bool changed_ = false;
};

}  // namespace orb
