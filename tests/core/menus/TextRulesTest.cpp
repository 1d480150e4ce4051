/*
 * Tests the menu editors' text rules: whole-text checks for group lists and SSTV text, the padding
 * of stored codes, per-key verdicts and which display characters each market takes. Whole-text
 * checks take the typed text and the last valid text, and return a CheckedText of shown text,
 * stored text and a flag. Whenever the flag is set, both texts fall back to the last valid one.
 * Per-key rules return a CharVerdict of an action and the character, which may be upper-cased.
 * Display characters depend on the market code, where '0' is the Japanese market.
 */
#include "core/menus/PagePrinters.h"
#include "menus/TextRules.h"

#include <gtest/gtest.h>

#include <string>

namespace orb {
namespace {

// One row of the group-list table; `name` also becomes the generated test name through the lambda
// at the end of the instantiation.
struct GroupCase {
  const char* name;
  GroupList list;
  const char* typed;
  const char* lastValid;
  CheckedText expected;
};

// Lets gtest print a failing row by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const GroupCase& c) {
  return os << c.name;
}

class GroupListRule : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupListRule, ShowsAndStores) {
  const GroupCase& c = GetParam();
  EXPECT_EQ(CheckGroupList(c.typed, c.lastValid, c.list), c.expected);
}

constexpr auto kBln = GroupList::Bln;
constexpr auto kMsg = GroupList::Msg;

// The Bln limit is four characters per name, so "ABCDE" falls back to "ABCD" with the flag set.
// Msg takes nine characters and a star. A list holds at most six names. In
// "TrailingCommaNotStored", the shown text keeps "AB," while the stored text is "AB", and no flag
// is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupListRule,
    testing::Values(
        GroupCase{
            "BlnFourCharacterNames", kBln, "WX,CQ-1", "WX,CQ-", {"WX,CQ-1", "WX,CQ-1", false}},
        GroupCase{"BlnFiveCharacterNameRefused", kBln, "ABCDE", "ABCD", {"ABCD", "ABCD", true}},
        GroupCase{"BlnStarRefused", kBln, "AB*", "AB", {"AB", "AB", true}},
        GroupCase{"MsgNineCharactersWithStar",
                  kMsg,
                  "ABCDEFGH*",
                  "ABCDEFGH",
                  {"ABCDEFGH*", "ABCDEFGH*", false}},
        GroupCase{"MsgTenCharactersRefused",
                  kMsg,
                  "ABCDEFGHIJ",
                  "ABCDEFGHI",
                  {"ABCDEFGHI", "ABCDEFGHI", true}},
        GroupCase{"SixNamesTaken",
                  kBln,
                  "A,B,C,D,E,F",
                  "A,B,C,D,E,",
                  {"A,B,C,D,E,F", "A,B,C,D,E,F", false}},
        GroupCase{"SixthCommaRefused",
                  kBln,
                  "A,B,C,D,E,F,",
                  "A,B,C,D,E,F",
                  {"A,B,C,D,E,F", "A,B,C,D,E,F", true}},
        GroupCase{"TwoCommasInARowRefused", kMsg, "A,,B", "A,B", {"A,B", "A,B", true}},
        GroupCase{"LeadingCommaRemovedWithMessage", kMsg, ",AB", "AB", {"AB", "AB", true}},
        GroupCase{"TrailingCommaNotStored", kBln, "AB,", "AB", {"AB,", "AB", false}},
        GroupCase{"LowerCaseRefused", kMsg, "ab", "A", {"A", "A", true}}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// The whole-text check refuses lower case ("cq" falls back to "C"), although SstvTextChar
// upper-cases a single 'q' key. A dot is outside the set, so "CQ." falls back to "CQ".
TEST(SstvTextRule, TakesTheSstvCharactersOnly) {
  EXPECT_EQ(CheckSstvText("CQ DE-1/2!?", "CQ"), (CheckedText{"CQ DE-1/2!?", "CQ DE-1/2!?", false}));
  EXPECT_EQ(CheckSstvText("CQ.", "CQ"), (CheckedText{"CQ", "CQ", true}));
  EXPECT_EQ(CheckSstvText("cq", "C"), (CheckedText{"C", "C", true}));
}

// Group codes are padded to three characters with '0' and their blanks become '0': "1" becomes
// "100" and "" becomes "000". Remote codes are padded with a blank instead: "12" becomes "12 ".
TEST(StoredCodes, GroupCodeBlanksAreZerosAndRemoteCodeKeepsBlanks) {
  EXPECT_EQ(GroupCodeStored("A B"), "A0B");
  EXPECT_EQ(GroupCodeStored("1"), "100");
  EXPECT_EQ(GroupCodeStored(""), "000");
  EXPECT_EQ(RemoteCodeStored("12"), "12 ");
  EXPECT_EQ(RemoteCodeStored("123"), "123");
}

// `rule` is a function pointer, so one table covers every per-key rule that takes only the key.
struct KeyCase {
  const char* name;
  CharVerdict (*rule)(int key);
  int key;
  CharVerdict expected;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
  return os << c.name;
}

class KeyRule : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyRule, Judges) {
  EXPECT_EQ(GetParam().rule(GetParam().key), GetParam().expected);
}

// Shorthands that keep the table rows on one line each.
constexpr auto kAccept = CharAction::Accept;
constexpr auto kRefuse = CharAction::Refuse;
constexpr auto kBeep = CharAction::Beep;

// Most rules upper-case letters and refuse what they do not take. GroupCodeChar beeps at other
// characters instead of refusing them. kNoByte is refused by SstvTextChar.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRule,
    testing::Values(
        KeyCase{"CallSignUpperCases", CallSignChar, 'a', {kAccept, 'A'}},
        KeyCase{"CallSignTakesDash", CallSignChar, '-', {kAccept, '-'}},
        KeyCase{"CallSignRefusesComma", CallSignChar, ',', {kRefuse, ','}},
        KeyCase{"CallSignTakesBackspace", CallSignChar, kBackspaceChar, {kAccept, kBackspaceChar}},
        KeyCase{"CallSignRefusesAccent", CallSignChar, 0xE9, {kRefuse, 0xE9}},
        KeyCase{"PathTakesComma", PathChar, ',', {kAccept, ','}},
        KeyCase{"PathUpperCases", PathChar, 'w', {kAccept, 'W'}},
        KeyCase{"PathRefusesStar", PathChar, '*', {kRefuse, '*'}},
        KeyCase{"GroupCodeUpperCases", GroupCodeChar, 'z', {kAccept, 'Z'}},
        KeyCase{"GroupCodeOnlyBeepsAtOthers", GroupCodeChar, '-', {kBeep, '-'}},
        KeyCase{"SstvTakesQuestionMark", SstvTextChar, '?', {kAccept, '?'}},
        KeyCase{"SstvUpperCases", SstvTextChar, 'q', {kAccept, 'Q'}},
        KeyCase{"SstvRefusesDot", SstvTextChar, '.', {kRefuse, '.'}},
        KeyCase{"SstvRefusesCharacterWithoutByte", SstvTextChar, kNoByte, {kRefuse, kNoByte}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The second argument is the memo's count: at 64 it is full. Backspace and Escape are still
// accepted when the memo is full. 0xE9 is refused at 10 but beeps at 64, so fullness is judged
// before the character itself.
TEST(MemoKeys, ReplyMessageBeepsWhenFullAndRefusesOthers) {
  EXPECT_EQ(ReplyMessageChar('x', 63), (CharVerdict{kAccept, 'x'}));
  EXPECT_EQ(ReplyMessageChar('x', 64), (CharVerdict{kBeep, 'x'}));
  EXPECT_EQ(ReplyMessageChar(kBackspaceChar, 64), (CharVerdict{kAccept, kBackspaceChar}));
  EXPECT_EQ(ReplyMessageChar(kEscapeChar, 64), (CharVerdict{kAccept, kEscapeChar}));
  EXPECT_EQ(ReplyMessageChar(kEnterChar, 10), (CharVerdict{kRefuse, kEnterChar}));
  EXPECT_EQ(ReplyMessageChar(0xE9, 10), (CharVerdict{kRefuse, 0xE9}));
  EXPECT_EQ(ReplyMessageChar(0xE9, 64), (CharVerdict{kBeep, 0xE9}));
}

// This memo is full at 59; the beep returns the key as typed ('a'), not upper-cased.
TEST(MemoKeys, MsgGroupUpperCasesAndBeepsWhenFull) {
  EXPECT_EQ(MsgGroupChar('a', 58), (CharVerdict{kAccept, 'A'}));
  EXPECT_EQ(MsgGroupChar('a', 59), (CharVerdict{kBeep, 'a'}));
  EXPECT_EQ(MsgGroupChar(kBackspaceChar, 59), (CharVerdict{kAccept, kBackspaceChar}));
}

struct DisplayCase {
  const char* name;
  int key;
  bool japan;    // accepted for market code "0"
  bool western;  // accepted for the other market codes
};

std::ostream& operator<<(std::ostream& os, const DisplayCase& c) {
  return os << c.name;
}

class DisplayCharacters : public testing::TestWithParam<DisplayCase> {};

// Market '0' must match `japan` and each of '1' to '3' must match `western`. Names are checked
// only for keys of 32 and up, because NameChar treats control keys on their own (Escape is dropped
// there, as the last test shows).
TEST_P(DisplayCharacters, ByMarket) {
  const DisplayCase& c = GetParam();
  const auto accepted = [&](char market) {
    return DisplayTextChar(c.key, market).action == CharAction::Accept;
  };
  EXPECT_EQ(accepted('0'), c.japan);
  for (char market : {'1', '2', '3'}) EXPECT_EQ(accepted(market), c.western) << market;
  // The editors' names take the same characters.
  if (c.key >= 32) {
    EXPECT_EQ(NameChar(c.key, '0').action == CharAction::Accept, c.japan);
    EXPECT_EQ(NameChar(c.key, '2').action == CharAction::Accept, c.western);
  }
}

// 0xDF is taken everywhere. 0xD7 and 0xDE are taken only for Japan, 0xF7, 0xFE and 0x80 nowhere,
// and 0x8A and 0x9F only outside Japan.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayCharacters,
    testing::Values(
        DisplayCase{"Blank", ' ', true, true}, DisplayCase{"Tilde", '~', true, true},
        DisplayCase{"Delete", 127, false, false}, DisplayCase{"Tab", 9, false, false},
        DisplayCase{"Backspace", kBackspaceChar, true, true},
        DisplayCase{"Escape", kEscapeChar, true, true}, DisplayCase{"KatakanaA", 0xB1, true, false},
        DisplayCase{"KatakanaFirst", 0xA1, true, false},
        DisplayCase{"KatakanaLast", 0xDF, true, true},  // also German sharp s
        DisplayCase{"AccentedE", 0xE9, false, true},
        DisplayCase{"MultiplicationSign", 0xD7, true, false},
        DisplayCase{"Thorn", 0xDE, true, false}, DisplayCase{"DivisionSign", 0xF7, false, false},
        DisplayCase{"SmallThorn", 0xFE, false, false},
        DisplayCase{"YWithDiaeresis", 0xFF, false, true}, DisplayCase{"SCaron", 0x8A, false, true},
        DisplayCase{"CapitalYDiaeresis", 0x9F, false, true},
        DisplayCase{"EuroSign", 0x80, false, false}, DisplayCase{"NoByte", kNoByte, false, false}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

// A paste or an input method's text is judged by what it put in, not by what the text kept.
TEST(DisplayCharacters, InsertedTextOnly) {
  // Each row pairs the text before an edit with the text after it, and gives the verdict expected
  // for one market.
  const struct {
    const char* what;
    const char* before;
    const char* after;
    char market;
    bool allowed;
  } cases[] = {
      {"katakana for Japan", "ab", "a\uFF71\uFF72b", '0', true},
      {"kanji for Japan", "ab", "a\u6F22b", '0', false},
      {"hiragana for Japan", "", "\u3042", '0', false},
      {"accented letter for Japan", "", "\u00E9", '0', false},
      {"accented letter elsewhere", "ab", "ab\u00E9", '2', true},
      {"katakana elsewhere", "", "\uFF71", '2', false},
      {"a kanji kept from a file", "\u6F22", "x\u6F22", '0', true},
      {"deleting", "a\u6F22b", "ab", '0', true},
      {"a line end", "a", "a\nb", '1', false},
  };
  // "a kanji kept from a file" is allowed because the kanji is already in `before`: only
  // characters the edit added are judged, so deleting around a kanji is allowed too.
  for (const auto& c : cases)
    EXPECT_EQ(InsertsDisplayTextOnly(c.before, c.after, c.market), c.allowed) << c.what;
}

// In names, Escape gets the Drop action rather than Accept, and Enter is accepted.
TEST(NameKeys, EscapeIsDroppedSilently) {
  EXPECT_EQ(NameChar(kEscapeChar, '2').action, CharAction::Drop);
  EXPECT_EQ(NameChar(kEnterChar, '0').action, CharAction::Accept);
}

}  // namespace
}  // namespace orb
