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

TEST(TextCodec, ShiftJisForJapan) {
  const std::string test = "\x83\x65\x83\x58\x83\x67";  // テスト
  EXPECT_EQ(BytesToUtf8(test, '0'), "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88");
  // 漢字 (kanji), a full-width letter, the NEC circled digit one, and ASCII around them.
  const std::string bytes = "A\x8A\xBF\x8E\x9A \x82\x60\x87\x40\\~";
  const std::string text = BytesToUtf8(bytes, '0');
  EXPECT_EQ(text, "A\xE6\xBC\xA2\xE5\xAD\x97 \xEF\xBC\xA1\xE2\x91\xA0\\~");
  ASSERT_TRUE(Utf8ToBytes(text, '0'));
  EXPECT_EQ(*Utf8ToBytes(text, '0'), bytes);
  // The same bytes are Windows-1252 text for the other markets.
  EXPECT_EQ(BytesToUtf8("\x83\x65", '1'),
            "\xC6\x92"
            "e");
}

// Input methods outside Windows type a few characters under the code points of the JIS tables
// (the wave dash 〜, the minus sign −, the em dash —, the cent and pound signs, ...). The set
// writes them with the bytes of the Windows forms the table decodes (～, －, ―, ￠, ￡, ...).
TEST(TextCodec, ShiftJisTakesTheJisFormsOfWindowsCharacters) {
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {
      {"\xE3\x80\x9C", "\x81\x60"},  // 〜 WAVE DASH
      {"\xE2\x80\x96", "\x81\x61"},  // ‖ DOUBLE VERTICAL LINE
      {"\xE2\x88\x92", "\x81\x7C"},  // − MINUS SIGN
      {"\xE2\x80\x94", "\x81\x5C"},  // — EM DASH
      {"\xC2\xA2", "\x81\x91"},      // ¢
      {"\xC2\xA3", "\x81\x92"},      // £
      {"\xC2\xAC", "\x81\xCA"},      // ¬
  };
  for (const auto& c : cases) {
    const std::optional<std::string> bytes = Utf8ToBytes(c.utf8, '0');
    ASSERT_TRUE(bytes) << c.utf8;
    EXPECT_EQ(*bytes, c.bytes) << c.utf8;
  }
  // Outside Japan the wave dash has no byte; the Western set keeps its own ¢ and £.
  EXPECT_FALSE(Utf8ToBytes("\xE3\x80\x9C", '1'));
  EXPECT_EQ(Utf8ToBytes("\xC2\xA3", '1'), std::string("\xA3"));
}

TEST(TextCodec, ShiftJisBytesWithoutACharacter) {
  const struct {
    const char* what;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"lead byte at the end", "a\x83", "a\xEF\xBF\xBD"},
      {"lead byte before a byte that cannot trail", "\x83\x7F", "\xEF\xBF\xBD\x7F"},
      {"unused pair is one character", "\x85\x40z", "\xEF\xBF\xBDz"},
      {"bytes no character starts with", "\x80\xA0\xFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(BytesToUtf8(c.bytes, '0'), c.text) << c.what;
  EXPECT_EQ(CharacterByteCount("\x83\x65", '0'), 2u);
  EXPECT_EQ(CharacterByteCount("\x83\x65", '2'), 1u);
  EXPECT_EQ(CharacterByteCount("\x83", '0'), 1u);
  EXPECT_EQ(CharacterByteCount("", '0'), 0u);
}

TEST(TextCodec, MalformedUtf8IsRefused) {
  EXPECT_FALSE(Utf8ToBytes("\xC3", '2'));
  EXPECT_FALSE(Utf8ToBytes("\xFF", '2'));
}

}  // namespace
}  // namespace orb
