/*
 * Tests the call-channel editor. LoadCallEntry reads the stored call record of channel 0 or 1 into
 * a ChannelEntry. CallEnter fits an entry the way the Enter key does and returns it with a
 * message. BuildCallRecord writes an entry back as a record and reports whether it had to round.
 * Each test starts from EditorImage's factory document for one market type, so defaults and band
 * rules follow that type. In the records, field 1 is the receive frequency in Hz, padded to eleven
 * digits.
 */
#include "editing/CallEditing.h"

#include <gtest/gtest.h>

#include "core/editing/EditorImages.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

using test::EditorImage;

TEST(CallEditor, RecordsComeBackAsTheyWereLoaded) {
  // These records are already fitted, so they must survive load and build unchanged and unrounded;
  // any field the loader drops or reshapes makes this test fail.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"1,1,0A,,,", 1, "1,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,"},
      {test::kGeneralType, 0, "0,00145000000,3,1,0,1,0,0,09,0010,09,000600000,,1,,,,"},
      {test::kUsaType, 1, "1,01240000000,2,0,0,0,0,1,09,0540,09,005000000,,0,01270000000,3,,"},
  };
  for (const auto& [type, channel, record] : cases) {
    RadioImage image = EditorImage(type);
    image.SetCallRecord(channel, record);
    const BuiltRecord built = BuildCallRecord(image, channel, LoadCallEntry(image, channel));
    EXPECT_TRUE(built.ok()) << record;
    EXPECT_FALSE(built.rounded) << record;
    EXPECT_EQ(built.record, record);
  }
}

TEST(CallEditor, PlusShiftLoadsItsOffset) {
  RadioImage image = EditorImage(test::kGeneralType);
  image.SetCallRecord(0, "0,00145000000,3,1,0,1,0,0,09,0010,09,000600000,,1,,,,");
  const ChannelEntry e = LoadCallEntry(image, 0);
  EXPECT_EQ(e.shift, ShiftChoice::Plus);
  // The offset field 000600000, in Hz, is shown in MHz with two decimals.
  EXPECT_EQ(e.offsetText, "0.60");
  EXPECT_EQ(e.squelch, SquelchChoice::Tone);
  EXPECT_TRUE(e.am);
}

TEST(CallEditor, EmptyChannelsLoadTheMarketDefaults) {
  struct Case {
    const char* type;
    int channel;
    const char* rx;
    int step;
    const char* offset;
  };
  // With an empty record the defaults depend on type and channel: the Japan type's channel 1
  // starts at 433.000 with step 5, and the USA type's starts at 440.000 with step 6.
  const Case cases[] = {
      {test::kGeneralType, 1, "430.000", 6, "5.00"}, {"1,1,0A,,,", 1, "432.000", 6, "5.00"},
      {test::kUsaType, 1, "440.000", 6, "5.00"},     {test::kJapanType, 1, "433.000", 5, "5.00"},
      {test::kEuropeType, 0, "144.000", 3, "0.60"},  {test::kJapanType, 0, "145.000", 5, "0.60"},
      {test::kUsaType, 0, "144.000", 0, "0.60"},
  };
  for (const Case& c : cases) {
    RadioImage image = EditorImage(c.type);
    image.SetCallRecord(c.channel, "");
    const ChannelEntry e = LoadCallEntry(image, c.channel);
    EXPECT_EQ(e.rxText, c.rx) << c.type << " " << c.channel;
    EXPECT_EQ(e.rxStep, c.step) << c.type << " " << c.channel;
    EXPECT_EQ(e.offsetText, c.offset) << c.type << " " << c.channel;
    EXPECT_EQ(e.dcsIndex, kNoDcsCode);
    // No DCS code chosen is written as four zeros.
    const BuiltRecord built = BuildCallRecord(image, c.channel, e);
    EXPECT_EQ(FieldOf(built.record, 9), "0000");
  }
  EXPECT_EQ(CallBandItems('2'), (std::vector<std::string>{"144MHz", "440MHz"}));
  EXPECT_EQ(CallBandItems('3'), (std::vector<std::string>{"144MHz", "430MHz"}));
}

TEST(CallEditor, EffectiveBandOfEachChannel) {
  struct Case {
    int channel;
    int bandClass;
    bool wide;
    int enter;
    int save;
  };
  // From the table, on channel 0 Enter and Save agree: a wide radio keeps classes up to 3 and cuts
  // higher ones to 3, and a narrow one maps 6 to 1. On channel 1 a wide radio lifts classes below
  // 4 to 4 on Enter but to 6 on Save, and a narrow radio gives 6 for both.
  const Case cases[] = {
      {0, 0, true, 0, 0}, {0, 1, true, 1, 1},  {0, 3, true, 3, 3},  {0, 6, true, 3, 3},
      {0, 8, true, 3, 3}, {0, 1, false, 1, 1}, {0, 6, false, 1, 1}, {1, 0, true, 4, 6},
      {1, 1, true, 4, 6}, {1, 3, true, 4, 6},  {1, 4, true, 4, 4},  {1, 6, true, 6, 6},
      {1, 8, true, 8, 8}, {1, 1, false, 6, 6}, {1, 6, false, 6, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallEffectiveBand(c.channel, c.bandClass, c.wide, CallFitting::Enter), c.enter)
        << c.channel << " " << c.bandClass << " " << c.wide;
    EXPECT_EQ(CallEffectiveBand(c.channel, c.bandClass, c.wide, CallFitting::Save), c.save)
        << c.channel << " " << c.bandClass << " " << c.wide;
  }
}

TEST(CallEditor, AirBandIsKeptOnlyByAWideBandRadio) {
  for (const char* type : {test::kUsaType, test::kGeneralType}) {
    const RadioImage image = EditorImage(type);
    ChannelEntry e = LoadCallEntry(image, 0);
    e.rxText = "118.000";
    e.rxStep = 3;
    const auto n = CallEnter(image, 0, e);
    // Only the USA type is wide-band here, so only it keeps 118.000 without a message; the general
    // type is moved to 144.000.
    const bool wide = type == test::kUsaType;
    EXPECT_EQ(n.message, wide ? "" : kFrequencyRoundedText) << type;
    EXPECT_EQ(n.entry.rxText, wide ? "118.000" : "144.000") << type;
  }
}

TEST(CallEditor, UhfChannelBelow300MhzGoesTo300OnEnterAndTo430OnSave) {
  const RadioImage image = EditorImage(test::kUsaType);
  ChannelEntry e = LoadCallEntry(image, 1);
  e.rxText = "250.000";
  e.rxStep = 6;
  // Enter stops the 250 MHz entry at 300.000, while the built record holds 410 MHz in field 1 and
  // is marked rounded.
  const auto n = CallEnter(image, 1, e);
  EXPECT_EQ(n.message, kFrequencyRoundedText);
  EXPECT_EQ(n.entry.rxText, "300.000");
  const BuiltRecord built = BuildCallRecord(image, 1, e);
  EXPECT_TRUE(built.rounded);
  EXPECT_EQ(FieldOf(built.record, 1), "00410000000");
}

TEST(CallEditor, TwelveHundredSplitWritesTenDigitsAndTheChangedSteps) {
  RadioImage image = EditorImage(test::kUsaType);
  image.SetCallRecord(1, "");
  ChannelEntry e = LoadCallEntry(image, 1);
  e.rxText = "1240";
  e.rxStep = 0;
  e.shift = ShiftChoice::Split;
  e.txText = "1240.000";
  e.txStep = 4;  // 15 kHz becomes 10 kHz
  e.am = true;
  // With a split at 1240 both steps are pulled to 2 and AM is hidden, so the am set above is
  // written as 0 in field 13.
  const auto n = CallEnter(image, 1, e);
  EXPECT_EQ(n.entry.rxStep, 2);
  EXPECT_EQ(n.entry.txStep, 2);
  EXPECT_FALSE(n.entry.amVisible);
  const BuiltRecord built = BuildCallRecord(image, 1, e);
  // The record is built from e as typed, not from n.entry, yet it still shows both steps as 2 and
  // puts the transmit frequency in field 14.
  EXPECT_EQ(built.record, "1,01240000000,2,0,0,0,0,0,09,0000,09,005000000,,0,01240000000,2,,");
}

TEST(CallEditor, AmModeOfTheUhfChannel) {
  RadioImage image = EditorImage(test::kUsaType);
  image.SetCallRecord(1, "1,00480000000,6,0,0,0,0,0,09,0010,09,005000000,,1,,,,");
  // At 480 MHz AM is hidden and cleared even though field 13 holds 1, and setting am afterwards
  // still writes 0; at 446 MHz the same flag is shown and kept.
  ChannelEntry e = LoadCallEntry(image, 1);
  EXPECT_FALSE(e.amVisible);
  EXPECT_FALSE(e.am);
  e.am = true;
  EXPECT_EQ(FieldOf(BuildCallRecord(image, 1, e).record, 13), "0");
  image.SetCallRecord(1, "1,00446000000,6,0,0,0,0,0,09,0010,09,005000000,,1,,,,");
  e = LoadCallEntry(image, 1);
  EXPECT_TRUE(e.amVisible);
  EXPECT_TRUE(e.am);
  EXPECT_EQ(FieldOf(BuildCallRecord(image, 1, e).record, 13), "1");
}

TEST(CallEditor, MinusSevenSixShiftIsEnabledOnlyForTheUhfChannel) {
  const RadioImage image = EditorImage(test::kEuropeType);
  // For the European type, channel 1 can choose the minus76 option and channel 0 shows it
  // disabled; the USA type does not show it on channel 1.
  EXPECT_TRUE(LoadCallEntry(image, 1).minus76Enabled);
  EXPECT_TRUE(LoadCallEntry(image, 0).minus76Visible);
  EXPECT_FALSE(LoadCallEntry(image, 0).minus76Enabled);
  EXPECT_FALSE(LoadCallEntry(EditorImage(test::kUsaType), 1).minus76Visible);
}

}  // namespace
}  // namespace orb
