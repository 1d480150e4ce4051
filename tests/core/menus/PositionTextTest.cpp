/*
 * Tests conversion of the 17-character stored position into grid cell strings and into
 * position-editor boxes and back. The layout, as the cases show, is latitude degrees (2), minutes
 * (2), minute thousandths (3), a hemisphere digit, then longitude degrees (3), minutes (2),
 * thousandths (3) and a hemisphere digit, where '0' is N or E and '1' is S or W. Market '0' shows
 * three fraction digits or seconds; other markets show two fraction digits. Range checks replace
 * an out-of-range box with its limit.
 */
#include "core/menus/PagePrinters.h"
#include "menus/PositionText.h"

#include <gtest/gtest.h>

#include <string>

namespace orb {
namespace {

// Splits as 35 39 123 0 and 139 45 678 0: N 35º 39.123', E 139º 45.678'.
constexpr const char* kTokyo = "35391230139456780";

struct CellCase {
  const char* name;
  const char* text;
  char market;
  const char* format;
  PositionCells expected;
};

std::ostream& operator<<(std::ostream& os, const CellCase& c) {
  return os << c.name;
}

class PositionGrid : public testing::TestWithParam<CellCase> {};

TEST_P(PositionGrid, Cells) {
  const CellCase& c = GetParam();
  EXPECT_EQ(PositionGridCells(c.text, c.market, c.format), c.expected);
}

// Leading zeros become blanks: "05051231009056781" reads S 5º 5.12', W 9º 5.67'. Only a full
// 17-character text is shown; 16 characters or none give empty cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionGrid,
    testing::Values(
        CellCase{"AprsTwoFractionDigits", kTokyo, '2', "0", {"N 35º 39.12'", "E 139º 45.67'"}},
        CellCase{
            "PosirayMinutesThreeDigits", kTokyo, '0', "1", {"N 35º 39.123'", "E 139º 45.678'"}},
        CellCase{"PosirayWithSeconds", kTokyo, '0', "0", {"N 35º 39  7.4\"", "E 139º 45 40.7\""}},
        CellCase{"LeadingZerosShownBlank",
                 "05051231009056781",
                 '3',
                 "0",
                 {"S  5º  5.12'", "W   9º  5.67'"}},
        CellCase{
            "LongitudeUnder100", "00000000090000000", '1', "0", {"N  0º  0.00'", "E  90º  0.00'"}},
        CellCase{"SixteenCharactersShowNothing", "3539123013945678", '2', "0", {"", ""}},
        CellCase{"EmptyShowsNothing", "", '0', "0", {"", ""}}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// Seconds are thousandths times 60 to one decimal, padded to four characters: 123 gives 7.38,
// shown " 7.4". Back, 59.9 / 60 * 1000 is 998.3, so "999" returns as "998". Blank text reads as
// "000".
TEST(Seconds, FromThousandthsOfAMinuteAndBack) {
  EXPECT_EQ(SecondsFromFraction("123"), " 7.4");
  EXPECT_EQ(SecondsFromFraction("500"), "30.0");
  EXPECT_EQ(SecondsFromFraction("000"), " 0.0");
  EXPECT_EQ(SecondsFromFraction("999"), "59.9");
  EXPECT_EQ(SecondsFromFraction("678"), "40.7");
  EXPECT_EQ(FractionFromSeconds(" 7.4"), "123");
  EXPECT_EQ(FractionFromSeconds("7.4"), "123");
  EXPECT_EQ(FractionFromSeconds("30.0"), "500");
  EXPECT_EQ(FractionFromSeconds("40.7"), "678");
  EXPECT_EQ(FractionFromSeconds("59.9"), "998");
  EXPECT_EQ(FractionFromSeconds(""), "000");
  EXPECT_EQ(FractionFromSeconds("  .  "), "000");
}

TEST(Seconds, EveryStoredFractionSurvivesARoundTripWithinOneThousandth) {
  // Walks all 1000 fractions, so no value drifts more than one thousandth, as 999 to 998 shows.
  for (int f = 0; f < 1000; ++f) {
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%03d", f);
    const int back = std::stoi(FractionFromSeconds(SecondsFromFraction(fraction)));
    EXPECT_LE(std::abs(back - f), 1) << fraction;
  }
}

TEST(PositionEditor, DegreesAndMinutesForOtherMarkets) {
  // Minutes keep two fraction digits and the seconds box stays empty; saving writes the dropped
  // third digit as 0, "39.12" to "39120".
  const PositionBoxes boxes = LoadPositionBoxes(kTokyo, '1', false);
  EXPECT_EQ(boxes, (PositionBoxes{"35", "39.12", "", true, "139", "45.67", "", true}));
  // The third fraction digit is not kept.
  EXPECT_EQ(SavePositionBoxes(boxes, '1', false), "35391200139456700");
}

TEST(PositionEditor, DegreesAndMinutesForJapanKeepThreeDigits) {
  // With three digits kept, the stored text comes back byte for byte.
  const PositionBoxes boxes = LoadPositionBoxes(kTokyo, '0', false);
  EXPECT_EQ(boxes.latMinutes, "39.123");
  EXPECT_EQ(boxes.lonMinutes, "45.678");
  EXPECT_EQ(SavePositionBoxes(boxes, '0', false), kTokyo);
}

TEST(PositionEditor, SecondsForJapanWriteTheTextBackUnchanged) {
  // Seconds " 7.4" and "40.7" convert back to 123 and 678, so this text survives unchanged.
  const PositionBoxes boxes = LoadPositionBoxes(kTokyo, '0', true);
  EXPECT_EQ(boxes, (PositionBoxes{"35", "39", " 7.4", true, "139", "45", "40.7", true}));
  EXPECT_EQ(SavePositionBoxes(boxes, '0', true), kTokyo);
}

TEST(PositionEditor, EmptyTextLoadsBlankSouthWestAndSavesZeros) {
  for (char market : {'0', '2'}) {
    for (bool seconds : {false, true}) {
      const PositionBoxes boxes = LoadPositionBoxes("", market, seconds);
      // Empty boxes carry false hemisphere flags, hence S and W and the "1" digits in the saved
      // zeros.
      EXPECT_EQ(boxes, PositionBoxes{}) << market << seconds;
      EXPECT_EQ(SavePositionBoxes(boxes, market, seconds), "00000001000000001")
          << market << seconds;
    }
  }
}

TEST(PositionEditor, BlanksAreWrittenAsZeros) {
  // " 3. 1" saves minutes "03" and thousandths "010"; "4 .5 " saves "40" and "500".
  PositionBoxes boxes{" 5", " 3. 1", "", false, "  9", "4 .5 ", "", true};
  EXPECT_EQ(SavePositionBoxes(boxes, '3', false), "05030101009405000");
  boxes = {"5", "3", "7.4", true, "12", "", "", false};  // short boxes are filled from the left
  EXPECT_EQ(SavePositionBoxes(boxes, '0', true), "05031230012000001");
}

struct RangeCase {
  const char* name;
  PositionBox box;
  const char* text;
  const char* replacement;  // nullptr: in range
};

std::ostream& operator<<(std::ostream& os, const RangeCase& c) {
  return os << c.name;
}

class PositionRange : public testing::TestWithParam<RangeCase> {};

TEST_P(PositionRange, ReplacesOutOfRangeValues) {
  const RangeCase& c = GetParam();
  const auto replacement = PositionBoxReplacement(c.box, c.text);
  if (c.replacement)
    EXPECT_EQ(replacement, std::optional<std::string>(c.replacement));
  else
    EXPECT_FALSE(replacement.has_value()) << *replacement;
}

// Each box is capped at its limit: latitude 90, longitude 180, minutes 59 or 59.99, seconds 59.9.
// A blank counts as zero, so "9 " is 90 and in range, and "59.999" stays under 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionRange,
    testing::Values(
        RangeCase{"Latitude95", PositionBox::LatitudeDegrees, "95", "90"},
        RangeCase{"Latitude90", PositionBox::LatitudeDegrees, "90", nullptr},
        RangeCase{"LatitudeBlankCountsAsZero", PositionBox::LatitudeDegrees, "9 ", nullptr},
        RangeCase{"Longitude181", PositionBox::LongitudeDegrees, "181", "180"},
        RangeCase{"Longitude180", PositionBox::LongitudeDegrees, "180", nullptr},
        RangeCase{"Minutes60WithFraction", PositionBox::MinutesWithFraction, "60.00", "59.99"},
        RangeCase{"Minutes59WithFraction", PositionBox::MinutesWithFraction, "59.999", nullptr},
        RangeCase{"Minutes60", PositionBox::Minutes, "60", "59"},
        RangeCase{"Seconds60", PositionBox::Seconds, "60.0", "59.9"},
        RangeCase{"Seconds59", PositionBox::Seconds, "59.9", nullptr}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orb
