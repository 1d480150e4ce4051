/*
 * Tests the channel box of the memory dialog. ChannelBoxPosition and ChannelBoxText convert
 * between the box's text and a position from 1 to 220. ChannelBoxTyping decides, key by key and
 * text by text, whether the dialog stays, moves to a channel, or rejects the text and restores the
 * last accepted one. TypedBox replays the dialog's side of that exchange so each test can assert
 * the sequence of reactions.
 */
#include "editing/ChannelBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace orb {
namespace {

TEST(ChannelBox, TextsThatNameAChannel) {
  // Digits name 1 to 200, with "0" meaning 1. "L" or "U" plus one digit names the channels above
  // 200: L n gives 201 + 2n and U n gives 202 + 2n, so "L3" is 207 and "U9" is 220. Lower case,
  // longer tails and letters after digits give 0.
  const std::pair<const char*, int> cases[] = {
      {"0", 1},    {"1", 1},    {"01", 1},   {"15", 15},  {"200", 200}, {"201", 0}, {"999", 0},
      {"L0", 201}, {"U0", 202}, {"L3", 207}, {"U2", 206}, {"U9", 220},  {"L", 0},   {"U", 0},
      {"L10", 0},  {"l3", 0},   {"X", 0},    {"", 0},     {"1L", 0},
  };
  for (const auto& [text, position] : cases) EXPECT_EQ(ChannelBoxPosition(text), position) << text;
  EXPECT_EQ(ChannelBoxText(1), "1");
  EXPECT_EQ(ChannelBoxText(200), "200");
  EXPECT_EQ(ChannelBoxText(201), "L0");
  EXPECT_EQ(ChannelBoxText(206), "U2");
  EXPECT_EQ(ChannelBoxText(220), "U9");
}

// A box the user types into, with the cursor at the end: what the dialog would do after each
// key. "move N" loads channel N, "invalid" shows the message and restores the box.
class TypedBox {
 public:
  explicit TypedBox(int position) {
    typing_.Shown(position);
    text_ = ChannelBoxText(position);
  }
  void SelectAll() { selected_ = true; }
  void Type(char32_t key) {
    // Key returns nothing for a key the box must not receive; otherwise it returns the character
    // to insert, which may differ from the key, for example upper case for "l".
    const auto put = typing_.Key(key);
    if (!put) {
      log_.push_back("swallowed");
      return;
    }
    // A swallowed key leaves the selection in place, so the next key that passes still replaces
    // the whole text.
    if (selected_) text_.clear();
    selected_ = false;
    if (*put == 8) {
      if (!text_.empty()) text_.pop_back();
    } else {
      text_ += static_cast<char>(*put);
    }
    const auto r = typing_.TextChanged(text_);
    switch (r.kind) {
      case ChannelBoxTyping::Reaction::None:
        log_.push_back("stay");
        break;
      case ChannelBoxTyping::Reaction::Move:
        // Accepted records this text as the one a later Invalid reaction restores.
        typing_.Accepted(text_);
        log_.push_back("move " + std::to_string(r.position));
        break;
      case ChannelBoxTyping::Reaction::Invalid:
        text_ = r.restoreText;
        log_.push_back("invalid");
        break;
    }
  }
  void Type(std::u32string_view keys) {
    for (char32_t k : keys) Type(k);
  }
  const std::vector<std::string>& log() const { return log_; }
  const std::string& text() const { return text_; }
  ChannelBoxTyping& typing() { return typing_; }

 private:
  ChannelBoxTyping typing_;
  std::string text_;
  bool selected_ = false;
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST(ChannelBox, EveryKeystrokeMovesThroughTheChannelsTyped) {
  TypedBox box(7);
  box.SelectAll();
  box.Type(U"150");
  // Each keystroke that leaves a valid channel moves at once, so typing 150 passes through 1 and
  // 15.
  EXPECT_EQ(box.log(), (Log{"move 1", "move 15", "move 150"}));
  EXPECT_EQ(box.text(), "150");
}

TEST(ChannelBox, ARefusedKeyMakesTheNextChangePass) {
  TypedBox box(1);
  box.SelectAll();
  box.Type(U"X50");
  // The change that follows a refused key is skipped, which is why "5" stays and only "50" moves.
  EXPECT_EQ(box.log(), (Log{"swallowed", "stay", "move 50"}));
  EXPECT_EQ(box.text(), "50");
}

TEST(ChannelBox, EdgeNamesWaitForTheirDigitAndTakeLowerCase) {
  TypedBox box(1);
  box.SelectAll();
  box.Type(U"l3");
  EXPECT_EQ(box.log(), (Log{"stay", "move 207"}));
  EXPECT_EQ(box.text(), "L3");
  box.SelectAll();
  box.Type(U"u2");
  EXPECT_EQ(box.text(), "U2");
  EXPECT_EQ(box.log().back(), "move 206");
}

TEST(ChannelBox, ANumberAboveTwoHundredRestoresTheLastChannelTyped) {
  TypedBox box(9);
  box.SelectAll();
  box.Type(U"201");
  // "201" is out of range, so the box goes back to "20", the last text that moved.
  EXPECT_EQ(box.log(), (Log{"move 2", "move 20", "invalid"}));
  EXPECT_EQ(box.text(), "20");

  TypedBox other(9);
  other.SelectAll();
  other.Type(U"L1X");  // "X" is swallowed before it reaches the box
  other.Type(U"5");    // so this change is skipped: "L15" is not looked at
  EXPECT_EQ(other.log(), (Log{"stay", "move 203", "swallowed", "stay"}));
  other.Type(U"\b");
  EXPECT_EQ(other.log().back(), "move 203");
  other.Type(U"LL");
  EXPECT_EQ(other.log().back(), "invalid");
  EXPECT_EQ(other.text(), "L1");
}

TEST(ChannelBox, ZeroSelectsTheFirstChannelAndEmptyingTheBoxWaits) {
  TypedBox box(30);
  // From 30, one backspace leaves "3" and moves; the empty box names nothing and just waits.
  box.Type(U"\b\b");
  EXPECT_EQ(box.log(), (Log{"move 3", "stay"}));
  box.Type(U"0");
  EXPECT_EQ(box.log().back(), "move 1");
}

TEST(ChannelBox, PageKeysSeeTheChannelBeingEditedWhenTheBoxNamesNone) {
  ChannelBoxTyping typing;
  typing.Shown(12);
  // TextForPageKey gives back the box text only when it names a channel, and otherwise the edited
  // channel's number.
  EXPECT_EQ(typing.TextForPageKey("12", 12), "12");
  EXPECT_EQ(typing.TextForPageKey("L", 12), "12");
  EXPECT_EQ(typing.TextForPageKey("", 12), "12");
  // Typed right after a refused key, "5" was never acted on.
  EXPECT_FALSE(typing.Key('x'));
  EXPECT_TRUE(typing.SkipNextChange());
  EXPECT_EQ(typing.TextForPageKey("5", 12), "12");
  EXPECT_FALSE(typing.SkipNextChange());
}

}  // namespace
}  // namespace orb
