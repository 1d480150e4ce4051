/*
 * Table-driven tests pin down how CheckCallSign and CheckPath turn the edit's current text plus
 * the last accepted text into a CheckedText of shown text, stored text and a refused flag. Each
 * case carries a name, which serves as the gtest instance suffix and as the printed parameter on
 * failure. Call-sign cases also carry a CallSignUse, which sets the stored default for an empty
 * entry and whether an SSID of zero or with a leading zero is taken. The PrintTo overloads from
 * PagePrinters.h make a failing CheckedText comparison print its three fields.
 */
#include "core/menus/PagePrinters.h"
#include "menus/CallSignRules.h"

#include <gtest/gtest.h>

#include <string>

namespace orb {
namespace {

// One row: typed is what the edit now holds, lastValid is what it held before, and expected is
// {shown, stored, refused} in that order, as PrintTo prints it.
struct CallCase {
  const char* name;
  CallSignUse use;
  const char* typed;
  const char* lastValid;
  CheckedText expected;
};

// gtest streams parameters through this, so a failure names the case instead of dumping the
// struct's bytes.
std::ostream& operator<<(std::ostream& os, const CallCase& c) {
  return os << c.name;
}

class CallSignRule : public testing::TestWithParam<CallCase> {};

TEST_P(CallSignRule, ShowsAndStores) {
  const CallCase& c = GetParam();
  // The whole CheckedText is compared, so shown text, stored text and refusal must all match.
  EXPECT_EQ(CheckCallSign(c.typed, c.lastValid, c.use), c.expected);
}

// Short aliases keep most cases on one line.
constexpr auto kMy = CallSignUse::MyCall;
constexpr auto kAero = CallSignUse::Aerolink;

// A refused entry falls back to lastValid for both texts, with a dangling dash cut from the stored
// one only: "AB1CD-0" with lastValid "AB1CD-" shows "AB1CD-" and stores "AB1CD". Leading dashes
// are removed and flagged, then the rest is checked in turn, so "-AB-1-2" still falls back to
// "AB". An empty entry stores NOCALL, APZ101 or nothing depending on use, as does a refused one
// whose lastValid is empty. Aerolink takes SSID 0 and "05" but still caps at 15. The lambda turns
// each case name into the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CallSignRule,
    testing::Values(
        CallCase{"PlainCall", kMy, "AB1CD", "AB1C", {"AB1CD", "AB1CD", false}},
        CallCase{"CallWithSsid15", kMy, "AB1CD-15", "AB1CD-1", {"AB1CD-15", "AB1CD-15", false}},
        CallCase{"LeadingDashRemovedWithMessage", kMy, "-AB1CD", "", {"AB1CD", "AB1CD", true}},
        CallCase{"SeveralLeadingDashesRemoved", kMy, "--AB", "", {"AB", "AB", true}},
        CallCase{
            "LeadingDashBeforeBadRestKeepsLastValid", kMy, "-AB-1-2", "AB", {"AB", "AB", true}},
        CallCase{"TrailingDashStaysInEditButIsNotStored",
                 kMy,
                 "AB1CD-",
                 "AB1CD",
                 {"AB1CD-", "AB1CD", false}},
        CallCase{"SsidZeroRefused", kMy, "AB1CD-0", "AB1CD-", {"AB1CD-", "AB1CD", true}},
        CallCase{
            "SsidWithLeadingZeroRefused", kMy, "AB1CD-05", "AB1CD-", {"AB1CD-", "AB1CD", true}},
        CallCase{"Ssid16Refused", kMy, "AB1CD-16", "AB1CD-1", {"AB1CD-1", "AB1CD-1", true}},
        CallCase{"ThreeDigitSsidRefused", kMy, "AB-101", "AB-10", {"AB-10", "AB-10", true}},
        CallCase{"SevenCharactersRefused", kMy, "ABCDEFG", "ABCDEF", {"ABCDEF", "ABCDEF", true}},
        CallCase{"SevenBeforeDashRefused", kMy, "ABCDEFG-1", "ABCDEF", {"ABCDEF", "ABCDEF", true}},
        CallCase{"TwoDashesRefused", kMy, "AB-1-2", "AB-1", {"AB-1", "AB-1", true}},
        CallCase{"LetterInSsidRefused", kMy, "AB-X", "AB-", {"AB-", "AB", true}},
        CallCase{"LowerCaseRefused", kMy, "ab", "A", {"A", "A", true}},
        CallCase{"BlankRefused", kMy, "AB CD", "AB", {"AB", "AB", true}},
        CallCase{"EmptyMyCallStoresNocall", kMy, "", "A", {"", "NOCALL", false}},
        CallCase{
            "EmptyUnprotocolStoresApz101", CallSignUse::Unprotocol, "", "A", {"", "APZ101", false}},
        CallCase{"EmptyAliasStoresNothing", CallSignUse::Alias, "", "A", {"", "", false}},
        CallCase{"RefusedEmptyLastValidStoresDefault", kMy, "A B", "", {"", "NOCALL", true}},
        CallCase{
            "AerolinkTakesSsidZero", kAero, "AB1CD-0", "AB1CD-", {"AB1CD-0", "AB1CD-0", false}},
        CallCase{"AerolinkTakesLeadingZero",
                 kAero,
                 "AB1CD-05",
                 "AB1CD-0",
                 {"AB1CD-05", "AB1CD-05", false}},
        CallCase{
            "AerolinkStillRefuses16", kAero, "AB1CD-16", "AB1CD-1", {"AB1CD-1", "AB1CD-1", true}},
        CallCase{"EmptyAerolinkStoresNocall", kAero, "", "A", {"", "NOCALL", false}}),
    [](const testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

// Like CallCase but without a use, since CheckPath takes none; the text is a comma-separated list
// of calls.
struct PathCase {
  const char* name;
  const char* typed;
  const char* lastValid;
  CheckedText expected;
};

std::ostream& operator<<(std::ostream& os, const PathCase& c) {
  return os << c.name;
}

class PathRule : public testing::TestWithParam<PathCase> {};

TEST_P(PathRule, ShowsAndStores) {
  const PathCase& c = GetParam();
  EXPECT_EQ(CheckPath(c.typed, c.lastValid), c.expected);
}

// A path holds at most eight calls, so a comma after the eighth is refused. One dash right before
// a comma is dropped without refusal, but two dashes there refuse the text back to lastValid. A
// trailing comma or dash is shown but not stored. A leading comma, or a dash opening a call, is
// removed and flagged while the rest is kept. Each call obeys the call-sign rules: SSID 1 to 15,
// one dash, at most six characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathRule,
    testing::Values(
        PathCase{"TwoCalls", "RELAY,WIDE", "RELAY,WID", {"RELAY,WIDE", "RELAY,WIDE", false}},
        PathCase{"DashBeforeCommaDroppedSilently",
                 "RELAY-,WIDE",
                 "RELAY-,WID",
                 {"RELAY,WIDE", "RELAY,WIDE", false}},
        PathCase{"TwoCommasInARowRefused",
                 "RELAY,,WIDE",
                 "RELAY,WIDE",
                 {"RELAY,WIDE", "RELAY,WIDE", true}},
        PathCase{"EightCallsTaken",
                 "A,B,C,D,E,F,G,H",
                 "A,B,C,D,E,F,G,",
                 {"A,B,C,D,E,F,G,H", "A,B,C,D,E,F,G,H", false}},
        PathCase{"NinthCallRefused",
                 "A,B,C,D,E,F,G,H,",
                 "A,B,C,D,E,F,G,H",
                 {"A,B,C,D,E,F,G,H", "A,B,C,D,E,F,G,H", true}},
        PathCase{"TrailingCommaNotStored", "RELAY,", "RELAY", {"RELAY,", "RELAY", false}},
        PathCase{"TrailingDashNotStored",
                 "RELAY,WIDE-",
                 "RELAY,WIDE",
                 {"RELAY,WIDE-", "RELAY,WIDE", false}},
        PathCase{"LeadingCommaRemovedWithMessage", ",RELAY", "RELAY", {"RELAY", "RELAY", true}},
        PathCase{"DashOpeningACallRemovedWithMessage",
                 "RELAY,-WIDE",
                 "RELAY,WIDE",
                 {"RELAY,WIDE", "RELAY,WIDE", true}},
        PathCase{"SsidsOneToFifteen",
                 "WIDE1-1,WIDE2-15",
                 "WIDE1-1,WIDE2-1",
                 {"WIDE1-1,WIDE2-15", "WIDE1-1,WIDE2-15", false}},
        PathCase{"SsidZeroRefused", "WIDE-0", "WIDE-", {"WIDE-", "WIDE", true}},
        PathCase{"Ssid16Refused", "WIDE-16", "WIDE-1", {"WIDE-1", "WIDE-1", true}},
        PathCase{"SecondDashInACallRefused", "WIDE-1-1", "WIDE-1", {"WIDE-1", "WIDE-1", true}},
        PathCase{"LetterInSsidRefused", "WIDE-A", "WIDE-", {"WIDE-", "WIDE", true}},
        PathCase{"SevenCharacterCallRefused",
                 "RELAY,ABCDEFG",
                 "RELAY,ABCDEF",
                 {"RELAY,ABCDEF", "RELAY,ABCDEF", true}},
        PathCase{"DoubleDashBeforeCommaRefused", "AB--,CD", "AB", {"AB", "AB", true}},
        PathCase{"OtherCharacterRefused", "RELAY;WIDE", "RELAY", {"RELAY", "RELAY", true}},
        PathCase{"EmptyPathStoresNothing", "", "R", {"", "", false}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orb
