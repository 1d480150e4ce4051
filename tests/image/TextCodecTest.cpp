#include "image/TextCodec.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(TextCodec, Windows1252RoundTrip) {
  const std::string bytes = "Caf\xE9 \x80 \x9F";
  const std::string text = BytesToUtf8(bytes, '2');
  EXPECT_EQ(text, "Caf\xC3\xA9 \xE2\x82\xAC \xC5\xB8");
  ASSERT_TRUE(Utf8ToBytes(text, '2'));
  EXPECT_EQ(*Utf8ToBytes(text, '2'), bytes);
  EXPECT_EQ(BytesToUtf8("\x81", '1'), "\xEF\xBF\xBD");
  EXPECT_FALSE(Utf8ToBytes("\xE3\x81\x82", '3'));  // hiragana has no Western byte
}

TEST(TextCodec, HalfWidthKatakanaForJapan) {
  const std::string bytes = "AB\xB1\xDF";  // "AB", katakana A, semi-voiced mark
  const std::string text = BytesToUtf8(bytes, '0');
  EXPECT_EQ(text, "AB\xEF\xBD\xB1\xEF\xBE\x9F");
  ASSERT_TRUE(Utf8ToBytes(text, '0'));
  EXPECT_EQ(*Utf8ToBytes(text, '0'), bytes);
  EXPECT_FALSE(Utf8ToBytes("\xC3\xA9", '0'));  // é is not in the Japanese set
  EXPECT_EQ(BytesToUtf8("\xE9", '0'), "\xEF\xBF\xBD");
}

TEST(TextCodec, MalformedUtf8IsRefused) {
  EXPECT_FALSE(Utf8ToBytes("\xC3", '2'));
  EXPECT_FALSE(Utf8ToBytes("\xFF", '2'));
}

}  // namespace
}  // namespace orb
