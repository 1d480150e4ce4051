/*
 * Table-driven checks of the plain text and key rules the settings pages use, so no window or
 * harness is needed. CheckGroupList and CheckSstvText take the whole typed text and the last valid
 * text, and return a CheckedText. The stored-code helpers turn a code into what is written. The
 * *Key functions judge one key code and return a KeyVerdict, an action plus the key the field
 * gets. Each parameterized suite names its cases, and that name becomes the gtest case name
 * through the lambda given to INSTANTIATE_TEST_SUITE_P.
 */
#include "ui/pages/PagePrinters.h"
#include "ui/pages/TextRules.h"

#include <gtest/gtest.h>

#include <string>

namespace orb {
namespace {

// One group-list case. typed is the whole new text and lastValid the text before the keystroke.
// expected holds shown text, stored text and a flag that the cases set whenever the input is
// refused or altered with a message.
struct GroupCase {
  const char* name;
  GroupList list;
  const char* typed;
  const char* lastValid;
  CheckedText expected;
};

// Prints only the label, so gtest reports a failing parameter by name instead of dumping the
// struct's bytes.
std::ostream& operator<<(std::ostream& os, const GroupCase& c) {
  return os << c.name;
}

class GroupListRule : public testing::TestWithParam<GroupCase> {};

// A refused edit falls back to lastValid in both shown and stored text. An accepted one keeps
// typed, except that a trailing comma is shown but not stored.
TEST_P(GroupListRule, ShowsAndStores) {
  const GroupCase& c = GetParam();
  EXPECT_EQ(CheckGroupList(c.typed, c.lastValid, c.list), c.expected);
}

// Per the cases below, Bln names take up to four characters and no star, while Msg names take up
// to nine, star included.
constexpr auto kBln = GroupList::Bln;
constexpr auto kMsg = GroupList::Msg;

// A list holds at most six names, so the comma that would start a seventh is refused. A doubled or
// leading comma is refused, and lower case is refused rather than raised.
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

// SSTV text takes letters, digits, blank and the marks - / ! ?. A dot or lower case brings back
// the previous text with the flag set.
TEST(SstvTextRule, TakesTheSstvCharactersOnly) {
  EXPECT_EQ(CheckSstvText("CQ DE-1/2!?", "CQ"), (CheckedText{"CQ DE-1/2!?", "CQ DE-1/2!?", false}));
  EXPECT_EQ(CheckSstvText("CQ.", "CQ"), (CheckedText{"CQ", "CQ", true}));
  EXPECT_EQ(CheckSstvText("cq", "C"), (CheckedText{"C", "C", true}));
}

// Group codes turn blanks into '0' and are padded with '0' to three characters, so "" stores as
// "000". Remote codes keep their blanks and are padded with a blank, so "12" becomes "12 ".
TEST(StoredCodes, GroupCodeBlanksAreZerosAndRemoteCodeKeepsBlanks) {
  EXPECT_EQ(GroupCodeStored("A B"), "A0B");
  EXPECT_EQ(GroupCodeStored("1"), "100");
  EXPECT_EQ(GroupCodeStored(""), "000");
  EXPECT_EQ(RemoteCodeStored("12"), "12 ");
  EXPECT_EQ(RemoteCodeStored("123"), "123");
}

// rule points at any one-argument *Key function, and expected pairs the action with the key code
// the field should receive.
struct KeyCase {
  const char* name;
  KeyVerdict (*rule)(int key);
  int key;
  KeyVerdict expected;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
  return os << c.name;
}

class KeyRule : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyRule, Judges) {
  EXPECT_EQ(GetParam().rule(GetParam().key), GetParam().expected);
}

// A refused or beeped key comes back unchanged; only an accepted letter may come back upper-cased,
// as MsgGroupKey('a', 59) returning 'a' shows.
constexpr auto kAccept = KeyAction::Accept;
constexpr auto kRefuse = KeyAction::Refuse;
constexpr auto kBeep = KeyAction::Beep;

// Call signs, paths and SSTV text all raise lower case. Only the path rule takes a comma. Call
// signs refuse 0xE9, and the SSTV rule refuses kNoByte.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRule,
    testing::Values(
        KeyCase{"CallSignUpperCases", CallSignKey, 'a', {kAccept, 'A'}},
        KeyCase{"CallSignTakesDash", CallSignKey, '-', {kAccept, '-'}},
        KeyCase{"CallSignRefusesComma", CallSignKey, ',', {kRefuse, ','}},
        KeyCase{"CallSignTakesBackspace", CallSignKey, kBackspaceKey, {kAccept, kBackspaceKey}},
        KeyCase{"CallSignRefusesAccent", CallSignKey, 0xE9, {kRefuse, 0xE9}},
        KeyCase{"PathTakesComma", PathKey, ',', {kAccept, ','}},
        KeyCase{"PathUpperCases", PathKey, 'w', {kAccept, 'W'}},
        KeyCase{"PathRefusesStar", PathKey, '*', {kRefuse, '*'}},
        KeyCase{"GroupCodeUpperCases", GroupCodeKey, 'z', {kAccept, 'Z'}},
        KeyCase{"GroupCodeOnlyBeepsAtOthers", GroupCodeKey, '-', {kBeep, '-'}},
        KeyCase{"SstvTakesQuestionMark", SstvTextKey, '?', {kAccept, '?'}},
        KeyCase{"SstvUpperCases", SstvTextKey, 'q', {kAccept, 'Q'}},
        KeyCase{"SstvRefusesDot", SstvTextKey, '.', {kRefuse, '.'}},
        KeyCase{"SstvRefusesCharacterWithoutByte", SstvTextKey, kNoByte, {kRefuse, kNoByte}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// The second argument is the length already in the box, with the limit at 64. At 64 a printable
// key beeps while Backspace and Escape still pass. 0xE9 is refused at 10 but beeps at 64, so at
// the limit fullness decides before the character test.
TEST(MemoKeys, ReplyMessageBeepsWhenFullAndRefusesOthers) {
  EXPECT_EQ(ReplyMessageKey('x', 63), (KeyVerdict{kAccept, 'x'}));
  EXPECT_EQ(ReplyMessageKey('x', 64), (KeyVerdict{kBeep, 'x'}));
  EXPECT_EQ(ReplyMessageKey(kBackspaceKey, 64), (KeyVerdict{kAccept, kBackspaceKey}));
  EXPECT_EQ(ReplyMessageKey(kEscapeKey, 64), (KeyVerdict{kAccept, kEscapeKey}));
  EXPECT_EQ(ReplyMessageKey(kEnterKey, 10), (KeyVerdict{kRefuse, kEnterKey}));
  EXPECT_EQ(ReplyMessageKey(0xE9, 10), (KeyVerdict{kRefuse, 0xE9}));
  EXPECT_EQ(ReplyMessageKey(0xE9, 64), (KeyVerdict{kBeep, 0xE9}));
}

// The message-group limit is 59. At 58, 'a' is taken and raised; at 59 it beeps and stays lower
// case, while Backspace still passes.
TEST(MemoKeys, MsgGroupUpperCasesAndBeepsWhenFull) {
  EXPECT_EQ(MsgGroupKey('a', 58), (KeyVerdict{kAccept, 'A'}));
  EXPECT_EQ(MsgGroupKey('a', 59), (KeyVerdict{kBeep, 'a'}));
  EXPECT_EQ(MsgGroupKey(kBackspaceKey, 59), (KeyVerdict{kAccept, kBackspaceKey}));
}

// One key code and whether DisplayTextKey accepts it in each of the two market groups.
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

// Market '0' is checked alone, and markets '1' to '3' must each agree with western; the streamed
// market tells which one failed.
TEST_P(DisplayCharacters, ByMarket) {
  const DisplayCase& c = GetParam();
  const auto accepted = [&](char market) {
    return DisplayTextKey(c.key, market).action == KeyAction::Accept;
  };
  EXPECT_EQ(accepted('0'), c.japan);
  for (char market : {'1', '2', '3'}) EXPECT_EQ(accepted(market), c.western) << market;
  // The editors' names take the same characters.
  if (c.key >= 32) {
    // NameKey is checked only from code 32 up, leaving Backspace, Escape and Tab out, since
    // NameKey drops Escape instead of accepting it.
    EXPECT_EQ(NameKey(c.key, '0').action == KeyAction::Accept, c.japan);
    EXPECT_EQ(NameKey(c.key, '2').action == KeyAction::Accept, c.western);
  }
}

// 0xDF is accepted in both groups. 0x80, 0xF7, 0xFE, Delete, Tab and kNoByte are accepted in
// neither. 0xA1, 0xB1, 0xD7 and 0xDE are accepted only for market '0'.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayCharacters,
    testing::Values(
        DisplayCase{"Blank", ' ', true, true}, DisplayCase{"Tilde", '~', true, true},
        DisplayCase{"Delete", 127, false, false}, DisplayCase{"Tab", 9, false, false},
        DisplayCase{"Backspace", kBackspaceKey, true, true},
        DisplayCase{"Escape", kEscapeKey, true, true}, DisplayCase{"KatakanaA", 0xB1, true, false},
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

// Escape passes display text, but a name drops it without refusing it, while Enter is accepted in
// a name.
TEST(NameKeys, EscapeIsDroppedSilently) {
  EXPECT_EQ(NameKey(kEscapeKey, '2').action, KeyAction::Drop);
  EXPECT_EQ(NameKey(kEnterKey, '0').action, KeyAction::Accept);
}

}  // namespace
}  // namespace orb
