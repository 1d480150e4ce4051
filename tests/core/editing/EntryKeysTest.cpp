/*
 * Tests the per-key filters of the editor boxes. Each filter takes a typed character and returns a
 * KeyVerdict: Pass to let it in, Enter for a frequency box's Return, and Swallow or Refuse
 * otherwise. Name filtering also depends on the market code, and the DTMF filter may change the
 * character it passes.
 */
#include "editing/EntryKeys.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(EditorKeys, FrequencyBoxesTakeDigitsAndOnePointKindOfCharacters) {
  const std::pair<char32_t, KeyVerdict> cases[] = {
      {'0', KeyVerdict::Pass},      {'9', KeyVerdict::Pass},    {'.', KeyVerdict::Pass},
      {8, KeyVerdict::Pass},        {13, KeyVerdict::Enter},    {'a', KeyVerdict::Swallow},
      {',', KeyVerdict::Swallow},   {' ', KeyVerdict::Swallow}, {27, KeyVerdict::Swallow},
      {U'５', KeyVerdict::Swallow}, {'-', KeyVerdict::Swallow},
  };
  for (const auto& [key, verdict] : cases)
    EXPECT_EQ(FrequencyKey(key), verdict) << static_cast<unsigned>(key);
}

TEST(EditorKeys, ProgramVfoBoxesPassEnterAndSwallowTheRest) {
  // Unlike FrequencyKey, ProgramVfoKey passes Return as an ordinary key.
  EXPECT_EQ(ProgramVfoKey('4'), KeyVerdict::Pass);
  EXPECT_EQ(ProgramVfoKey('.'), KeyVerdict::Pass);
  EXPECT_EQ(ProgramVfoKey(8), KeyVerdict::Pass);
  EXPECT_EQ(ProgramVfoKey(13), KeyVerdict::Pass);
  EXPECT_EQ(ProgramVfoKey('x'), KeyVerdict::Swallow);
  EXPECT_EQ(ProgramVfoKey('-'), KeyVerdict::Swallow);
}

struct NameKeyCase {
  char32_t key;
  KeyVerdict western;  // market codes "1", "2", "3"
  KeyVerdict japan;    // market code "0"
};

TEST(EditorKeys, NameCharactersByMarket) {
  // Printable ASCII, backspace and Return pass in every market and Escape is swallowed, but
  // control characters 1 and 127 are refused. Beyond ASCII, a character passes only if it has an
  // allowed single byte for the market: the western markets take letters such as é, ß and Š but
  // not ×, ÷ or €, while market 0 takes only half-width katakana.
  const NameKeyCase cases[] = {
      {'A', KeyVerdict::Pass, KeyVerdict::Pass},
      {' ', KeyVerdict::Pass, KeyVerdict::Pass},
      {'~', KeyVerdict::Pass, KeyVerdict::Pass},
      {',', KeyVerdict::Pass, KeyVerdict::Pass},
      {8, KeyVerdict::Pass, KeyVerdict::Pass},
      {13, KeyVerdict::Pass, KeyVerdict::Pass},
      {27, KeyVerdict::Swallow, KeyVerdict::Swallow},
      {1, KeyVerdict::Refuse, KeyVerdict::Refuse},
      {127, KeyVerdict::Refuse, KeyVerdict::Refuse},
      {U'é', KeyVerdict::Pass, KeyVerdict::Refuse},     // byte 233
      {U'À', KeyVerdict::Pass, KeyVerdict::Refuse},     // 192
      {U'×', KeyVerdict::Refuse, KeyVerdict::Refuse},   // 215
      {U'Þ', KeyVerdict::Refuse, KeyVerdict::Refuse},   // 222
      {U'ß', KeyVerdict::Pass, KeyVerdict::Refuse},     // 223
      {U'÷', KeyVerdict::Refuse, KeyVerdict::Refuse},   // 247
      {U'þ', KeyVerdict::Refuse, KeyVerdict::Refuse},   // 254
      {U'ÿ', KeyVerdict::Pass, KeyVerdict::Refuse},     // 255
      {U'Š', KeyVerdict::Pass, KeyVerdict::Refuse},     // 138
      {U'Œ', KeyVerdict::Pass, KeyVerdict::Refuse},     // 140
      {U'Ÿ', KeyVerdict::Pass, KeyVerdict::Refuse},     // 159
      {U'€', KeyVerdict::Refuse, KeyVerdict::Refuse},   // 128
      {U'¿', KeyVerdict::Refuse, KeyVerdict::Refuse},   // 191
      {U'ｱ', KeyVerdict::Refuse, KeyVerdict::Pass},     // half-width katakana, byte 177
      {U'｡', KeyVerdict::Refuse, KeyVerdict::Pass},     // 161
      {U'ﾟ', KeyVerdict::Refuse, KeyVerdict::Pass},     // 223
      {U'ア', KeyVerdict::Refuse, KeyVerdict::Refuse},  // full-width: no single byte
      {U'漢', KeyVerdict::Refuse, KeyVerdict::Refuse},  // kanji: two Shift-JIS bytes
      {U'Ａ', KeyVerdict::Refuse, KeyVerdict::Refuse},  // full-width letter: two bytes
      {U'😀', KeyVerdict::Refuse, KeyVerdict::Refuse},
  };
  for (const auto& c : cases) {
    for (char market : {'1', '2', '3'})
      EXPECT_EQ(NameKey(c.key, market), c.western)
          << "U+" << std::hex << static_cast<unsigned>(c.key) << " market " << market;
    EXPECT_EQ(NameKey(c.key, '0'), c.japan)
        << "U+" << std::hex << static_cast<unsigned>(c.key) << " market 0";
  }
}

TEST(EditorKeys, NameBytesAtTheEdgesOfTheAllowedRanges) {
  // For market '3' the first list holds the ends of the allowed runs 192 to 214, 216 to 221, 223
  // to 246 and 248 to 253, plus 138, 140, 154, 156, 159 and 255; the second holds the bytes just
  // outside them.
  const int western[] = {138, 140, 154, 156, 159, 192, 214, 216, 221, 223, 246, 248, 253, 255};
  const int notWestern[] = {128, 139, 141, 155, 157, 158, 160, 191, 215, 222, 247, 254};
  for (int b : western) EXPECT_TRUE(NameByteAllowed(static_cast<unsigned char>(b), '3')) << b;
  for (int b : notWestern) EXPECT_FALSE(NameByteAllowed(static_cast<unsigned char>(b), '3')) << b;
  // For market '0' every high byte is checked, and exactly 161 to 223 are allowed.
  for (int b = 128; b < 256; ++b)
    EXPECT_EQ(NameByteAllowed(static_cast<unsigned char>(b), '0'), b >= 161 && b <= 223) << b;
}

TEST(EditorKeys, DtmfCodeTakesLettersInUpperCase) {
  const std::tuple<char32_t, KeyVerdict, char32_t> cases[] = {
      {'a', KeyVerdict::Pass, 'A'},   {'d', KeyVerdict::Pass, 'D'},
      {'D', KeyVerdict::Pass, 'D'},   {'7', KeyVerdict::Pass, '7'},
      {'*', KeyVerdict::Pass, '*'},   {'#', KeyVerdict::Pass, '#'},
      {' ', KeyVerdict::Pass, ' '},   {8, KeyVerdict::Pass, 8},
      {13, KeyVerdict::Pass, 13},     {'e', KeyVerdict::Refuse, 'E'},
      {'E', KeyVerdict::Refuse, 'E'}, {',', KeyVerdict::Refuse, ','},
      {27, KeyVerdict::Swallow, 27},  {U'é', KeyVerdict::Refuse, U'é'},
  };
  for (const auto& [key, verdict, put] : cases) {
    const DtmfKeyResult r = DtmfCodeKey(key);
    EXPECT_EQ(r.verdict, verdict) << static_cast<unsigned>(key);
    if (verdict == KeyVerdict::Pass) {
      EXPECT_EQ(r.key, put) << static_cast<unsigned>(key);
    }
  }
}

}  // namespace
}  // namespace orb
