/*
 * Each case runs EditedBytes on the bytes before an edit, the UTF-8 text after it and a market
 * code, and compares the result with the expected bytes. A character already in the box, such as a
 * tab or a byte with no character shown as U+FFFD, comes back as its old byte. A typed character
 * must have a byte in that market's encoding. An empty optional means the edit is refused.
 */
#include "ui/main/EditedText.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

struct Case {
  const char* what;
  std::string before;  // bytes
  std::string after;   // UTF-8
  char market;
  std::optional<std::string> bytes;
};

TEST(EditedText, OnlyTheCharactersTheEditPutInAreChecked) {
  const Case cases[] = {
      {"typing into an empty box", "", "Club", '1', "Club"},
      {"euro sign in Windows-1252", "ab", "ab\xe2\x82\xac", '3', "ab\x80"},
      {"katakana for Japan", "a", "a\xef\xbd\xb1", '0', "a\xb1"},
      {"typed line end", "ab", "a\nb", '2', std::nullopt},
      {"typed tab", "", "\t", '2', std::nullopt},
      {"hiragana has no byte", "ab", "ab\xe3\x81\x82", '0', std::nullopt},
      {"euro sign has no byte for Japan", "", "\xe2\x82\xac", '0', std::nullopt},
      // A tab and a byte without a character (0x81, shown as U+FFFD) came from a file.
      {"typing after them", "a\tb\x81",
       "a\tb\xef\xbf\xbd"
       "c",
       '2',
       "a\tb\x81"
       "c"},
      {"typing before them", "a\tb\x81", "xa\tb\xef\xbf\xbd", '2', "xa\tb\x81"},
      {"deleting one of them", "a\tb\x81", "ab\xef\xbf\xbd", '2', "ab\x81"},
      {"replacing one by a shown character", "a\x81", "ab", '2', "ab"},
      {"a Japanese byte without a character kept", "\xe0z", "\xef\xbf\xbdzz", '0', "\xe0zz"},
      {"a pasted U+FFFD is no byte", "a", "a\xef\xbf\xbd", '2', std::nullopt},
      {"clearing the box", "a\tb\x81", "", '2', ""},
  };
  // The `what` text is streamed into the failure message, so a failing row names itself.
  for (const Case& c : cases)
    EXPECT_EQ(EditedBytes(c.before, c.after, c.market), c.bytes) << c.what;
}

}  // namespace
}  // namespace orb
