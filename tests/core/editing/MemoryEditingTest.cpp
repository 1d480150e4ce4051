/*
 * Checks the memory-channel editor functions against a blank editor image per market type.
 * LoadMemoryEntry turns a stored comma-separated record into control values, MemoryEnter reworks
 * an entry the way pressing Enter does, and BuildMemoryRecord turns an entry back into a record
 * with an error text and a rounding flag. Each test seeds the image with SetMemoryRecord, then
 * loads, edits and builds, so a record that passes through load and build untouched must come back
 * byte for byte. Error texts and the rounding notice are compared with the UserTexts constants
 * rather than literal wording.
 */
#include "editing/MemoryEditing.h"

#include <gtest/gtest.h>

#include "core/editing/EditorImages.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

using test::EditorImage;

// Builds the record for one position and turns a build error into a test failure that shows the
// error text. It still returns the record so callers can compare it; for a refused entry that
// record is empty, as the two-points test shows.
std::string SaveOf(const RadioImage& image, int position, const MemoryEntry& e) {
  const BuiltRecord built = BuildMemoryRecord(image, position, e);
  EXPECT_TRUE(built.ok()) << built.error;
  return built.record;
}

// Every record here must survive LoadMemoryEntry followed by BuildMemoryRecord unchanged and
// without a rounding notice. So unusual values, such as a name with commas, an odd split or a 0000
// DCS field, have to be carried through by the entry.
TEST(MemoryEditor, RecordsComeBackAsTheyWereLoaded) {
  struct Case {
    const char* type;
    int position;
    const char* record;
  };
  const Case cases[] = {
      {test::kGeneralType, 1, "001,00145000000,5,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
      // Minus shift, reverse, CTCSS, lock-out and a name with commas.
      {test::kGeneralType, 150, "150,00433500000,6,2,1,0,1,0,13,0230,20,005000000,1,0,,,,A,B C"},
      // Odd split with DCS and AM.
      {test::kGeneralType, 10,
       "010,00145500000,3,0,0,0,0,1,09,1040,09,000600000,0,1,00145100000,3,,SPLIT"},
      {test::kUsaType, 206, "U2,00446000000,6,1,0,1,0,0,39,0010,01,005000000,0,0,,,,EDGE"},
      {test::kEuropeType, 3, "003,00433000000,6,3,0,0,0,0,09,0010,09,007600000,0,0,,,,"},
      {test::kJapanType, 4, "004,00145000000,5,0,0,0,0,0,09,0010,09,000600000,0,0,,,,\xB1\xB2"},
      // A DCS field that names no code (as the VFO and call editors write it) stays so.
      {test::kGeneralType, 12, "012,00145000000,3,0,0,0,0,1,09,0000,09,000600000,0,0,,,,"},
  };
  for (const Case& c : cases) {
    RadioImage image = EditorImage(c.type);
    image.SetMemoryRecord(c.position, c.record);
    const MemoryEntry e = LoadMemoryEntry(image, c.position);
    const BuiltRecord built = BuildMemoryRecord(image, c.position, e);
    EXPECT_TRUE(built.ok()) << c.record;
    EXPECT_FALSE(built.rounded) << c.record;
    EXPECT_EQ(built.record, c.record);
  }
}

// Traces record 150 into the controls. The transmit text mirrors the receive frequency because the
// record has no transmit field of its own. Reverse and lock-out are both set and enabled, and the
// DCS code 0230 lands at list index 22.
TEST(MemoryEditor, LoadFillsTheControls) {
  RadioImage image = EditorImage(test::kGeneralType);
  image.SetMemoryRecord(150, "150,00433500000,6,2,1,0,1,0,13,0230,20,005000000,1,0,,,,A,B C");
  const MemoryEntry e = LoadMemoryEntry(image, 150);
  EXPECT_EQ(e.rxText, "433.500");
  EXPECT_EQ(e.rxStep, 6);
  EXPECT_EQ(e.shift, ShiftChoice::Minus);
  EXPECT_EQ(e.txText, "433.500");
  EXPECT_EQ(e.txStep, 6);
  EXPECT_TRUE(e.reverse);
  EXPECT_TRUE(e.reverseEnabled);
  EXPECT_EQ(e.offsetText, "5.00");
  EXPECT_EQ(e.squelch, SquelchChoice::Ctcss);
  EXPECT_EQ(e.toneIndex, 11);   // "100.0Hz"
  EXPECT_EQ(e.ctcssIndex, 18);  // "127.3Hz"
  EXPECT_EQ(e.dcsIndex, 22);    // "132"
  EXPECT_TRUE(e.lockout);
  EXPECT_TRUE(e.lockoutEnabled);
  EXPECT_EQ(e.name, "A,B C");
  EXPECT_FALSE(e.minus76Visible);
  EXPECT_TRUE(e.amVisible);
}

// An empty channel on each market loads the same offset, shift and tone, but the frequency and
// step vary: the USA uses step 0, and Japan starts at 145 MHz with step 5. Saving the untouched
// defaults gives a complete record, not an empty one.
TEST(MemoryEditor, EmptyChannelLoadsTheMarketDefaultsAndSavesAWholeRecord) {
  const std::pair<const char*, const char*> cases[] = {
      {test::kGeneralType, "001,00144000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
      {test::kEuropeType, "001,00144000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
      {test::kUsaType, "001,00144000000,0,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
      {test::kJapanType, "001,00145000000,5,0,0,0,0,0,09,0010,09,000600000,0,0,,,,"},
  };
  for (const auto& [type, record] : cases) {
    const RadioImage image = EditorImage(type);
    const MemoryEntry e = LoadMemoryEntry(image, 1);
    EXPECT_EQ(e.offsetText, "0.60") << type;
    EXPECT_EQ(e.shift, ShiftChoice::Simplex) << type;
    EXPECT_EQ(e.toneIndex, 7) << type;
    EXPECT_EQ(e.dcsIndex, 0) << type;
    EXPECT_EQ(SaveOf(image, 1, e), record) << type;
  }
}

// Tone code 02 in both tone fields loads as list index 1. On save the code becomes 03, and because
// CTCSS outranks tone only the CTCSS flag stays set, which is why the field at index 5 drops from
// 1 to 0.
TEST(MemoryEditor, UnusedToneCodeTwoIsReadAsTheSecondToneAndWrittenAsThree) {
  RadioImage image = EditorImage(test::kGeneralType);
  image.SetMemoryRecord(8, "008,00145000000,3,0,0,1,1,0,02,0010,02,000600000,0,0,,,,");
  const MemoryEntry e = LoadMemoryEntry(image, 8);
  EXPECT_EQ(e.toneIndex, 1);  // "71.9Hz"
  EXPECT_EQ(e.ctcssIndex, 1);
  EXPECT_EQ(e.squelch, SquelchChoice::Ctcss);
  EXPECT_EQ(SaveOf(image, 8, e), "008,00145000000,3,0,0,0,1,0,03,0010,03,000600000,0,0,,,,");
}

// The three flags are spliced into the fields at index 5 to 7 of one record that every case
// reuses. DCS wins whenever it is set, CTCSS wins over tone, and all zeros gives None.
TEST(MemoryEditor, DcsWinsOverCtcssAndCtcssOverTone) {
  RadioImage image = EditorImage(test::kGeneralType);
  const std::pair<const char*, SquelchChoice> cases[] = {
      {"1,0,0", SquelchChoice::Tone}, {"1,1,0", SquelchChoice::Ctcss},
      {"1,1,1", SquelchChoice::Dcs},  {"0,1,1", SquelchChoice::Dcs},
      {"0,0,0", SquelchChoice::None},
  };
  for (const auto& [flags, choice] : cases) {
    image.SetMemoryRecord(
        2, std::string("002,00145000000,3,0,0,") + flags + ",09,0010,09,000600000,0,0,,,,");
    EXPECT_EQ(LoadMemoryEntry(image, 2).squelch, choice) << flags;
  }
}

// Position 206 holds the U2 edge record, so lock-out is cleared and disabled on load. It is
// written as 0 even when the entry says true, while position 200 with the same flag keeps it.
TEST(MemoryEditor, EdgeChannelHasNoLockOut) {
  RadioImage image = EditorImage(test::kGeneralType);
  image.SetMemoryRecord(206, "U2,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,");
  MemoryEntry e = LoadMemoryEntry(image, 206);
  EXPECT_FALSE(e.lockout);
  EXPECT_FALSE(e.lockoutEnabled);
  e.lockout = true;  // even if something checked it
  EXPECT_EQ(SaveOf(image, 206, e), "U2,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
  // The same record in a numbered channel keeps it.
  image.SetMemoryRecord(200, "200,00145000000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,");
  EXPECT_TRUE(LoadMemoryEntry(image, 200).lockout);
}

// A record with its own transmit frequency in the fields at index 14 and 15 loads as Split. Its
// reverse field is set, yet it loads off and disabled. Switching to Simplex empties both transmit
// fields on save and writes reverse as 0.
TEST(MemoryEditor, SplitChannelHasNoReverseAndSimplexDropsTheTransmitFields) {
  RadioImage image = EditorImage(test::kGeneralType);
  image.SetMemoryRecord(10,
                        "010,00145500000,3,0,1,0,0,0,09,0010,09,000600000,0,0,00145100000,6,,NM");
  MemoryEntry e = LoadMemoryEntry(image, 10);
  EXPECT_EQ(e.shift, ShiftChoice::Split);
  EXPECT_FALSE(e.reverse);
  EXPECT_FALSE(e.reverseEnabled);
  EXPECT_EQ(e.txText, "145.100");
  EXPECT_EQ(e.txStep, 6);
  e.shift = ShiftChoice::Simplex;
  EXPECT_EQ(SaveOf(image, 10, e), "010,00145500000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,NM");
}

// Step code 0 is 5 kHz, so 145.0123 rounds to 145.010 and the transmit text follows it. An offset
// of 0.67 is cut down to 0.65, and 45 is cut to 29.95 without any rounding message.
TEST(MemoryEditor, EnterRoundsTheFrequencyAndCutsTheOffset) {
  const RadioImage image = EditorImage(test::kGeneralType);
  MemoryEntry e = LoadMemoryEntry(image, 1);
  e.rxText = "145.0123";
  e.rxStep = 0;  // 5 kHz
  e.offsetText = "0.67";
  auto n = MemoryEnter(image, e);
  EXPECT_EQ(n.message, kFrequencyRoundedText);
  EXPECT_EQ(n.entry.rxText, "145.010");
  EXPECT_EQ(n.entry.txText, "145.010");
  EXPECT_EQ(n.entry.offsetText, "0.65");

  e.rxText = "145.010";
  e.offsetText = "45";
  n = MemoryEnter(image, e);
  EXPECT_EQ(n.message, "");
  EXPECT_EQ(n.entry.offsetText, "29.95");

  // Out of the band's limits (144 to 145 MHz here) is clamped, never refused.
  e.rxText = "146";
  e.rxStep = 3;
  n = MemoryEnter(image, e);
  EXPECT_EQ(n.message, kFrequencyRoundedText);
  // 146 at step code 3 (12.5 kHz, as the twelve-hundred test names it) ends one step below 146, at
  // 145.9875, with the rounding message.
  EXPECT_EQ(n.entry.rxText, "145.9875");
}

// Each case breaks one text box, including the transmit box that a simplex entry hides. Enter must
// return the entry unchanged with the matching message, and BuildMemoryRecord must report the same
// text as its error with an empty record. When receive and offset are both broken, the frequency
// message wins.
TEST(MemoryEditor, EnterAndSaveRefuseATextWithTwoPointsAndChangeNothing) {
  const RadioImage image = EditorImage(test::kGeneralType);
  const MemoryEntry loaded = LoadMemoryEntry(image, 1);
  struct Case {
    const char* rx;
    const char* tx;
    const char* offset;
    const char* message;
  };
  const Case cases[] = {
      {"145.0.0", "145.000", "0.60", kInvalidFrequencyText},
      {"145.000", "1.4.5", "0.60", kInvalidFrequencyText},  // the hidden transmit box too
      {"145.000", "145.000", "0..6", kInvalidOffsetText},
      {"1..", "145.000", "0..6", kInvalidFrequencyText},
  };
  for (const Case& c : cases) {
    MemoryEntry e = loaded;
    e.rxText = c.rx;
    e.txText = c.tx;
    e.offsetText = c.offset;
    const auto n = MemoryEnter(image, e);
    EXPECT_EQ(n.message, c.message) << c.rx << " " << c.tx << " " << c.offset;
    EXPECT_EQ(n.entry, e);
    const BuiltRecord built = BuildMemoryRecord(image, 1, e);
    EXPECT_EQ(built.error, c.message);
    EXPECT_TRUE(built.record.empty());
  }
}

// Save applies the same clamp as Enter. 146.000 at step 3 is stored as 00145987500, and the
// rounded flag is set so the caller can warn the user.
TEST(MemoryEditor, SaveStoresTheFittedFrequencyAndReportsTheRounding) {
  const RadioImage image = EditorImage(test::kGeneralType);
  MemoryEntry e = LoadMemoryEntry(image, 5);
  e.rxText = "146.000";
  e.rxStep = 3;
  const BuiltRecord built = BuildMemoryRecord(image, 5, e);
  EXPECT_TRUE(built.rounded);
  EXPECT_EQ(built.record, "005,00145987500,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,");
}

// On the USA image 1240 MHz is in the twelve-hundred band, where step codes 0 and 1 are replaced
// by 2 and 3. Enter returns the coarser codes, and the built record carries them in its step
// fields as well as in rxStep and txStep.
TEST(MemoryEditor, TheTwelveHundredBandTurnsFineStepsIntoCoarseOnes) {
  const RadioImage image = EditorImage(test::kUsaType);
  MemoryEntry e = LoadMemoryEntry(image, 20);
  e.rxText = "1240.000";
  e.rxStep = 0;  // 5 kHz becomes 10 kHz
  e.shift = ShiftChoice::Split;
  e.txText = "1270.000";
  e.txStep = 1;  // 6.25 kHz becomes 12.5 kHz
  const auto n = MemoryEnter(image, e);
  EXPECT_EQ(n.message, "");
  EXPECT_EQ(n.entry.rxStep, 2);
  EXPECT_EQ(n.entry.txStep, 3);
  const BuiltRecord built = BuildMemoryRecord(image, 20, e);
  EXPECT_EQ(built.record, "020,01240000000,2,0,0,0,0,0,09,0010,09,000600000,0,0,01270000000,3,,");
  EXPECT_EQ(built.rxStep, 2);
  EXPECT_EQ(built.txStep, 3);
}

// A stored AM flag of 1 loads checked only where AM is offered. The USA cases put the cut between
// 469.995 and 470 MHz and also exclude 1240 MHz, while the general market keeps AM at 435 MHz.
TEST(MemoryEditor, AmModeIsNotOfferedFrom470To599MhzNorIn1200MhzBand) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {test::kUsaType, "00480000000", false},    {test::kUsaType, "00470000000", false},
      {test::kUsaType, "00469995000", true},     {test::kUsaType, "00446000000", true},
      {test::kUsaType, "01240000000", false},    {test::kUsaType, "00145000000", true},
      {test::kGeneralType, "00435000000", true},
  };
  for (const auto& [type, rx, offered] : cases) {
    RadioImage image = EditorImage(type);
    image.SetMemoryRecord(3,
                          std::string("003,") + rx + ",0,0,0,0,0,0,09,0010,09,000600000,0,1,,,,");
    MemoryEntry e = LoadMemoryEntry(image, 3);
    EXPECT_EQ(e.amVisible, offered) << rx;
    EXPECT_EQ(e.am, offered) << rx;
    // Forcing the check on before saving proves that the field at index 13 is written from whether
    // AM is offered, not from the entry's check mark.
    e.am = true;  // a stale check mark is not written
    EXPECT_EQ(FieldOf(SaveOf(image, 3, e), 13), offered ? "1" : "0") << rx;
  }
  // Enter hides it as soon as the frequency moves there.
  const RadioImage usa = EditorImage(test::kUsaType);
  MemoryEntry e = LoadMemoryEntry(usa, 1);
  e.am = true;
  e.rxText = "480";
  const auto n = MemoryEnter(usa, e);
  EXPECT_FALSE(n.entry.amVisible);
  EXPECT_FALSE(n.entry.am);
}

// The Europe record with shift code 3 and a 007600000 offset field loads as Minus76, with the
// option both shown and enabled.
TEST(MemoryEditor, MinusSevenSixShiftOnlyOnEuropeanUhf) {
  RadioImage image = EditorImage(test::kEuropeType);
  image.SetMemoryRecord(3, "003,00433000000,6,3,0,0,0,0,09,0010,09,007600000,0,0,,,,");
  MemoryEntry e = LoadMemoryEntry(image, 3);
  EXPECT_TRUE(e.minus76Visible);
  EXPECT_TRUE(e.minus76Enabled);
  EXPECT_EQ(e.shift, ShiftChoice::Minus76);
  // Moving the channel to 2 m takes the shift away.
  e.rxText = "145";
  const auto n = MemoryEnter(image, e);
  EXPECT_FALSE(n.entry.minus76Enabled);
  EXPECT_EQ(n.entry.shift, ShiftChoice::Simplex);

  EXPECT_FALSE(LoadMemoryEntry(image, 1).minus76Enabled);  // 144 MHz default
  // Replacing the market-type record on the same image hides the option even for the UHF channel,
  // and the general market never shows it.
  image.SetMarketTypeRecord("1,3,06,,,");
  EXPECT_FALSE(LoadMemoryEntry(image, 3).minus76Visible);
  EXPECT_FALSE(LoadMemoryEntry(EditorImage(test::kGeneralType), 3).minus76Visible);
}

}  // namespace
}  // namespace orb
