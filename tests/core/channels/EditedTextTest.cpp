#include "channels/EditedText.h"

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
      {"hiragana has no Western byte", "ab", "ab\xe3\x81\x82", '1', std::nullopt},
      {"hiragana for Japan", "ab", "ab\xe3\x81\x82", '0', "ab\x82\xa0"},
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
      {"a Japanese byte without a character kept", "\xfdz", "\xef\xbf\xbdzz", '0', "\xfdzz"},
      {"a pasted U+FFFD is no byte", "a", "a\xef\xbf\xbd", '2', std::nullopt},
      {"clearing the box", "a\tb\x81", "", '2', ""},
      // テスト (83 65 83 58 83 67) with a kanji typed after it, and one of its characters
      // deleted: the double-byte characters move as whole characters.
      {"kanji typed after Japanese text", "\x83\x65\x83\x58\x83\x67",
       "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88\xE6\xBC\xA2", '0', "\x83\x65\x83\x58\x83\x67\x8A\xBF"},
      {"a double-byte character deleted", "\x83\x65\x83\x58\x83\x67", "\xE3\x83\x86\xE3\x83\x88",
       '0', "\x83\x65\x83\x67"},
      // A pair the set does not use (85 40) and a lone lead byte stay as they were.
      {"unused pair kept", "\x85\x40",
       "\xEF\xBF\xBD"
       "a",
       '0',
       "\x85\x40"
       "a"},
      {"lone lead byte kept", "a\x83", "ba\xEF\xBF\xBD", '0', "ba\x83"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EditedBytes(c.before, c.after, c.market), c.bytes) << c.what;
}

TEST(EditedText, CutNeverSplitsADoubleByteCharacter) {
  const std::string test = "a\x83\x65\x83\x58";  // a, テ, ス
  EXPECT_EQ(CutToBytes(test, 4, '0'), "a\x83\x65");
  EXPECT_EQ(CutToBytes(test, 5, '0'), test);
  EXPECT_EQ(CutToBytes(test, 9, '0'), test);
  // The same bytes are five single-byte characters outside Japan.
  EXPECT_EQ(CutToBytes(test, 4, '1'), test.substr(0, 4));
  // A lone lead byte (from a file) counts as one byte.
  EXPECT_EQ(CutToBytes("ab\x83", 3, '0'), "ab\x83");
}

}  // namespace
}  // namespace orb
