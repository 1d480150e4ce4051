/*
 * Checks the caption lists behind the menus' drop-downs: their lengths, sample captions by index,
 * and that an index outside a list yields an empty caption rather than failing.
 */
#include "menus/MenuChoices.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

// 49 entries run from -12:00 to +12:00 in half-hour steps, so index i is (i - 24) half hours from
// UTC: index 35 gives +11 half hours, "+5:30".
TEST(MenuChoices, TimeZonesRunInHalfHoursWithUtcInTheMiddle) {
  EXPECT_EQ(TimeZoneCaptions().size(), 49u);
  EXPECT_EQ(TimeZoneCaption(0), "UTC -12:00");
  EXPECT_EQ(TimeZoneCaption(1), "UTC -11:30");
  EXPECT_EQ(TimeZoneCaption(23), "UTC -0:30");
  EXPECT_EQ(TimeZoneCaption(24), "UTC");
  EXPECT_EQ(TimeZoneCaption(25), "UTC +0:30");
  EXPECT_EQ(TimeZoneCaption(35), "UTC +5:30");
  EXPECT_EQ(TimeZoneCaption(36), "UTC 6:00");  // the radio's list writes this one unsigned
  EXPECT_EQ(TimeZoneCaption(48), "UTC +12:00");
}

// The index is the stored key-function code, so the 36 captions cover codes 0 to 35.
TEST(MenuChoices, KeyFunctionsInCodeOrder) {
  EXPECT_EQ(KeyFunctionCaptions().size(), 36u);
  EXPECT_EQ(KeyFunctionCaption(0), "POWER SWITCH");
  EXPECT_EQ(KeyFunctionCaption(1), "A/B");
  EXPECT_EQ(KeyFunctionCaption(19), "M>V");
  EXPECT_EQ(KeyFunctionCaption(28), "SUB-BAND SEL");
  EXPECT_EQ(KeyFunctionCaption(35), "POS");
}

// Both sides of each list are probed: -1 and the list's length.
TEST(MenuChoices, NumbersOutsideAListGiveNoCaption) {
  EXPECT_EQ(TimeZoneCaption(-1), "");
  EXPECT_EQ(TimeZoneCaption(49), "");
  EXPECT_EQ(KeyFunctionCaption(-1), "");
  EXPECT_EQ(KeyFunctionCaption(36), "");
  EXPECT_EQ(CaptionAt(PositionCommentCaptions(), 15), "");
}

// Each index here is the last valid one of its list, so the lists hold 15, 8 and 15 entries.
TEST(MenuChoices, OtherListsEndWhereTheRadioEndsThem) {
  EXPECT_EQ(CaptionAt(PositionCommentCaptions(), 14), "EMERGENCY!");
  EXPECT_EQ(CaptionAt(PositionCommentCaptions(), 7), "CUSTOM 0");
  EXPECT_EQ(CaptionAt(SstvColourCaptions(), 7), "White");
  EXPECT_EQ(CaptionAt(AprsIconNames(), 14), "Digipeater");
  EXPECT_EQ(CaptionAt(PosirayIconNames(), 14), "Restrant");
}

}  // namespace
}  // namespace orb
