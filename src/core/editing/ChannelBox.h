#pragma once
// The memory editor's channel box: a three-character text box beside the spinner that names the
// channel being edited, "1".."200" or an edge channel "L0".."U9" (positions 201..220). It reacts
// to every keystroke, so typing "150" visits channels 1, 15 and 150 in turn.

#include <optional>
#include <string>
#include <string_view>

#include "image/RadioImage.h"

namespace orb {

// Positions are memory slots.
inline constexpr int kFirstChannelPosition = 1;
inline constexpr int kLastNumberedChannel = kMemoryChannelCount;
inline constexpr int kLastChannelPosition = kLastMemoryIndex;

// The box text of a position: "1".."200", "L0".."U9"; empty outside 1..220.
std::string ChannelBoxText(int position);
// The position a box text selects: a number 0..200 (0 selects 1) or one of the twenty edge
// names; 0 when the text names no channel.
int ChannelBoxPosition(std::string_view text);

// The typing state of the box. A refused key leaves a mark so that the next change of the box
// is not acted on: after "X" was refused, typing "5" stays on the channel, and "0" after it
// moves to channel 50.
class ChannelBoxTyping {
 public:
  // Key filter: digits and Backspace pass, "l"/"u" pass as "L"/"U". Any other key is swallowed
  // without a message and marks the next change to be skipped. Returns the character to put in.
  std::optional<char32_t> Key(char32_t key);

  struct Reaction {
    enum Kind {
      None,     // nothing to do (skipped change, empty box, or "L"/"U" still being typed)
      Move,     // the text names `position`: ask about changes, then load it
      Invalid,  // show the invalid-channel message and put `restoreText` back into the box
    } kind = None;
    int position = 0;
    std::string restoreText;
  };
  // A change of the box text by the user.
  Reaction TextChanged(std::string_view text);

  // The text that selected a channel is remembered for restoring after an invalid entry.
  void Accepted(std::string_view text) { lastAccepted_ = text; }
  // The dialog loaded `position` from elsewhere (opening, spinner, Page keys) and shows its text.
  void Shown(int position);
  // Page Up/Down, Home and End look at the box first. A text that names no channel, or one
  // typed right after a refused key, stands for the channel being edited, so the unsaved
  // changes of that channel are always asked about before the move.
  std::string TextForPageKey(std::string_view text, int currentPosition);

  bool SkipNextChange() const { return skipNext_; }
  const std::string& LastAccepted() const { return lastAccepted_; }

 private:
  bool skipNext_ = false;
  std::string lastAccepted_ = "1";
};

}  // namespace orb
