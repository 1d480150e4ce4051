/*
 * Maps between memory positions and the channel box text, and keeps the typing state the dialog
 * consults on each key and text change. Key filters keystrokes and sets the skip mark; TextChanged
 * spends that mark or turns the text into a move or a restore. Shown and Accepted set the text
 * that an invalid entry puts back.
 */
#include "editing/ChannelBox.h"

#include "editing/EntryKeys.h"
#include "image/RadioImage.h"

namespace orb {

std::string ChannelBoxText(int position) {
  if (position >= kFirstChannelPosition && position <= kLastNumberedChannel)
    return std::to_string(position);
  // Edge channels are shown as stored.
  return MemoryChannelName(position);
}

// Digits are read as a number of at most three digits: "0" and "00" select 1, "150" selects 150,
// "201" or "1234" select nothing. Other texts are looked up among the edge channel names.
int ChannelBoxPosition(std::string_view text) {
  if (text.empty()) return 0;
  bool digits = true;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  if (digits) {
    if (text.size() > 3) return 0;
    const int v = std::stoi(std::string(text));
    if (v > kLastNumberedChannel) return 0;
    return v == 0 ? kFirstChannelPosition : v;
  }
  for (int p = kLastNumberedChannel + 1; p <= kLastChannelPosition; ++p)
    if (MemoryChannelName(p) == text) return p;
  return 0;
}

std::optional<char32_t> ChannelBoxTyping::Key(char32_t key) {
  if ((key >= '0' && key <= '9') || key == kBackspaceKey) return key;
  // Lower-case "l" and "u" are turned into capitals before the check below.
  if (key == 'l' || key == 'u') key = key - 'a' + 'A';
  if (key == 'L' || key == 'U') return key;
  // A swallowed key still fires a text change in the box; the mark makes TextChanged ignore that
  // one change.
  skipNext_ = true;
  return std::nullopt;
}

ChannelBoxTyping::Reaction ChannelBoxTyping::TextChanged(std::string_view text) {
  if (skipNext_) {
    skipNext_ = false;
    return {};
  }
  if (text.empty()) return {};
  if (const int position = ChannelBoxPosition(text)) return {Reaction::Move, position, {}};
  // A lone "L" or "U" begins an edge name, so it is neither a move nor an error yet.
  if (text == "L" || text == "U") return {};
  return {Reaction::Invalid, 0, lastAccepted_};
}

void ChannelBoxTyping::Shown(int position) {
  skipNext_ = false;
  lastAccepted_ = ChannelBoxText(position);
}

std::string ChannelBoxTyping::TextForPageKey(std::string_view text, int currentPosition) {
  // The mark is read and cleared in one go, so it never outlives the page key.
  const bool skipped = skipNext_;
  skipNext_ = false;
  if (skipped || ChannelBoxPosition(text) == 0) return ChannelBoxText(currentPosition);
  return std::string(text);
}

}  // namespace orb
