/*
 * Tests the rules behind the radio and packet menu pages: how the band-select and lock boxes map
 * to and from their stored items, how a typed distance is clamped, how station icon codes are
 * built, parsed and stepped, and which row an "in use" item selects. The rules take item text and
 * return small view structs or item strings, so each test feeds text in and compares what comes
 * out.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/menus/PagePrinters.h"
#include "menus/PacketRules.h"
#include "menus/RadioMenuRules.h"

namespace orb {
namespace {

// View fields are A checked, B checked, groups enabled, transmit band, control band. From dual
// band with both groups on A, unchecking A writes "0" to item0 for single band and moves both
// groups to band "1", disabling them; unchecking B leaves both on "0".
TEST(BandSelect, DroppingABandMovesBothGroupsToTheOtherAndDisablesThem) {
  const BandSelectView dual = ShowBandSelect("1", "0", "0");
  ASSERT_EQ(dual, (BandSelectView{true, true, true, 0, 0}));

  const BandSelectChange dropA = ClickBandBox(dual, false, false);
  EXPECT_EQ(dropA.view, (BandSelectView{false, true, false, 1, 1}));
  EXPECT_EQ(dropA.item0, "0");
  EXPECT_EQ(dropA.item1, "1");
  EXPECT_EQ(dropA.item2, "1");

  const BandSelectChange dropB = ClickBandBox(dual, true, false);
  EXPECT_EQ(dropB.view, (BandSelectView{true, false, false, 0, 0}));
  EXPECT_EQ(dropB.item0, "0");
  EXPECT_EQ(dropB.item1, "0");
  EXPECT_EQ(dropB.item2, "0");
}

// An empty optional item means the click leaves that item as stored, so the groups keep "1".
TEST(BandSelect, CheckingTheSecondBandMakesDualBandAndKeepsTheGroups) {
  const BandSelectView single = ShowBandSelect("0", "1", "1");
  const BandSelectChange change = ClickBandBox(single, false, true);
  EXPECT_EQ(change.view, (BandSelectView{true, true, true, 1, 1}));
  EXPECT_EQ(change.item0, "1");
  EXPECT_FALSE(change.item1.has_value());
  EXPECT_FALSE(change.item2.has_value());
}

TEST(BandSelect, ShownFromTheItems) {
  // Single band on "B": only "B" checked, groups disabled.
  EXPECT_EQ(ShowBandSelect("0", "1", "0"), (BandSelectView{false, true, false, 1, 0}));
  // In single band the transmit item picks the checked box, while the control item is shown as
  // read.
  EXPECT_EQ(ShowBandSelect("0", "0", "1"), (BandSelectView{true, false, false, 0, 1}));
  // Dual band: any transmit value but "0" is band "B".
  EXPECT_EQ(ShowBandSelect("1", "5", "0"), (BandSelectView{true, true, true, 1, 0}));
  // An empty item0 counts as single band.
  EXPECT_EQ(ShowBandSelect("", "0", "0"), (BandSelectView{true, false, false, 0, 0}));
}

// With the second argument true, a first argument of true writes "2" and checks only all-lock, and
// false writes "1" and checks only lock; with it false item5 is "0" either way. Any item5 besides
// "1" and "2" shows both boxes clear.
TEST(Lock, TheTwoBoxesExcludeEachOther) {
  EXPECT_EQ(ClickLock(true, true).view, (LockView{false, true}));
  EXPECT_EQ(ClickLock(true, true).item5, "2");
  EXPECT_EQ(ClickLock(false, true).view, (LockView{true, false}));
  EXPECT_EQ(ClickLock(false, true).item5, "1");
  EXPECT_EQ(ClickLock(false, false).item5, "0");
  EXPECT_EQ(ClickLock(true, false).item5, "0");
  EXPECT_EQ(ShowLock("1"), (LockView{true, false}));
  EXPECT_EQ(ShowLock("2"), (LockView{false, true}));
  EXPECT_EQ(ShowLock("3"), (LockView{false, false}));
}

struct DistanceCase {
  const char* name;
  const char* typed;
  // Holds the four-character stored text and whether the typed value had to be cut.
  DistanceEntry expected;
};

std::ostream& operator<<(std::ostream& os, const DistanceCase& c) {
  return os << c.name;
}

class Distance : public testing::TestWithParam<DistanceCase> {};

TEST_P(Distance, IsStoredInTensUpTo2500) {
  EXPECT_EQ(CheckDistance(GetParam().typed), GetParam().expected);
}

// The field is four characters and blanks behind the digits count as zeros, so "12" is 1200 and "9
// " is 9000, cut to "2500" and flagged. The last digit is forced to zero: "1234" stores "1230",
// and "2501" becomes "2500" without the flag because it then fits. Zero and all blanks store the
// floor "0010".
INSTANTIATE_TEST_SUITE_P(
    Cases, Distance,
    testing::Values(DistanceCase{"Above2500IsCut", "2510", {"2500", true}},
                    DistanceCase{"LastDigitIsAlwaysZero", "1234", {"1230", false}},
                    DistanceCase{"LastDigitMakes2501Fit", "2501", {"2500", false}},
                    DistanceCase{"AllBlankBecomesTen", "    ", {"0010", false}},
                    DistanceCase{"ZeroBecomesTen", "0000", {"0010", false}},
                    DistanceCase{"LeadingBlanks", "  50", {"0050", false}},
                    DistanceCase{"BlanksBehindCountAsZeros", "9   ", {"2500", true}},
                    DistanceCase{"ShortTextFillsBlanks", "12", {"1200", false}}),
    [](const testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

// "0000" means the limit is off; switching on writes "0010" only when it was off. Shown text
// blanks leading zeros, and unit item "0" is miles, "1" kilometres.
TEST(PositionLimit, OnOffAndShownText) {
  EXPECT_FALSE(PositionLimitOn("0000"));
  EXPECT_TRUE(PositionLimitOn("0010"));
  EXPECT_EQ(PositionLimitSwitchedOn("0000"), "0010");
  EXPECT_EQ(PositionLimitSwitchedOn("0150"), "0150");
  EXPECT_EQ(DistanceShownText("0010"), "  10");
  EXPECT_EQ(DistanceShownText("2500"), "2500");
  EXPECT_STREQ(DistanceUnitLabel("0"), "mile");
  EXPECT_STREQ(DistanceUnitLabel("1"), "km");
}

// Built-in positions 0 to 14 are written "0," plus one digit 0-9 or A-E; position 15 has no code,
// and a code that does not parse gives position -1. The loop checks each position round-trips.
TEST(StationIcon, BuiltInCodesBothWays) {
  for (int p = 0; p < kBuiltInIconCount; ++p)
    EXPECT_EQ(ParseIconCode(BuiltInIconCode(p)), IconCode{p}) << p;
  EXPECT_EQ(BuiltInIconCode(0), "0,0");
  EXPECT_EQ(BuiltInIconCode(9), "0,9");
  EXPECT_EQ(BuiltInIconCode(10), "0,A");
  EXPECT_EQ(BuiltInIconCode(14), "0,E");
  EXPECT_EQ(BuiltInIconCode(15), "");
  EXPECT_EQ(ParseIconCode("0,F").position, -1);
  EXPECT_EQ(ParseIconCode("0").position, -1);
}

// An own symbol is "1," followed by table then symbol character, and parses to kFreeIconPosition;
// so does an empty code.
TEST(StationIcon, OwnSymbolCodes) {
  EXPECT_EQ(OwnIconCode('/', '>'), "1,/>");
  EXPECT_EQ(ParseIconCode("1,/>"), (IconCode{kFreeIconPosition, '/', '>'}));
  EXPECT_EQ(ParseIconCode("1,A#"), (IconCode{kFreeIconPosition, 'A', '#'}));
  EXPECT_EQ(ParseIconCode("").position, kFreeIconPosition);
}

// Symbols are the 94 characters '!' to '~'. An overlay-capable symbol offers 38 tables: '/', '\\',
// then '0'-'9' and 'A'-'Z' (2 + 10 + 26); the rest offer only the first two.
TEST(StationIcon, SymbolsAndTables) {
  ASSERT_EQ(IconSymbols().size(), 94u);
  EXPECT_EQ(IconSymbols().front(), '!');
  EXPECT_EQ(IconSymbols().back(), '~');
  for (char overlay : std::string("#&0>A^nsuv")) {
    const auto tables = IconTables(overlay);
    ASSERT_EQ(tables.size(), 38u) << overlay;
    EXPECT_EQ(tables[0], '/');
    EXPECT_EQ(tables[1], '\\');
    EXPECT_EQ(tables[2], '0');
    EXPECT_EQ(tables[37], 'Z');
  }
  for (char plain : std::string("!$-/B[z~")) EXPECT_EQ(IconTables(plain).size(), 2u) << plain;
}

// Stepping wraps on the list size, 16 for APRS and 15 for Posiray, and an unset -1 steps forward
// to 0.
TEST(StationIcon, StepsWrapAround) {
  EXPECT_EQ(StepIconPosition(15, +1, kAprsIconPositions), 0);
  EXPECT_EQ(StepIconPosition(0, -1, kAprsIconPositions), 15);
  EXPECT_EQ(StepIconPosition(0, -1, kPosirayIconPositions), 14);
  EXPECT_EQ(StepIconPosition(14, +1, kPosirayIconPositions), 0);
  EXPECT_EQ(StepIconPosition(3, +1, kPosirayIconPositions), 4);
  EXPECT_EQ(StepIconPosition(-1, +1, kPosirayIconPositions), 0);
}

// Only "1" to "5" select their own row; anything else, empty or two-digit included, selects row 0.
TEST(InUse, RowOfTheNumberInUse) {
  EXPECT_EQ(InUseRow("1"), 1);
  EXPECT_EQ(InUseRow("5"), 5);
  EXPECT_EQ(InUseRow("0"), 0);
  EXPECT_EQ(InUseRow("6"), 0);
  EXPECT_EQ(InUseRow(""), 0);
  EXPECT_EQ(InUseRow("12"), 0);
}

}  // namespace
}  // namespace orb
