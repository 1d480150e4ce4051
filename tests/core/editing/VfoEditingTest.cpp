/*
 * Checks the VFO editor and its programmable-VFO edge boxes. LoadVfoEntry reads a band's VFO
 * record, its programmable range and its narrow flag into one entry. VfoEnter and BuildVfoRecords
 * return a reworked entry, or a VFO record together with the programmable-VFO record text and the
 * narrow flag, so one save covers three stored values. The edge helpers LowerEdgeEdited,
 * UpperEdgeEdited, CompleteProgramVfo and LoadProgramVfo work on the two text boxes alone; they
 * take a band number and its BandRange, and the typing helpers also take a market character.
 */
#include "editing/VfoEditing.h"

#include <gtest/gtest.h>

#include "core/editing/EditorImages.h"
#include "messages/UserTexts.h"

namespace orb {
namespace {

using test::EditorImage;

// Each case seeds a band's VFO record, programmable VFO and narrow flag, and all three must come
// back unchanged from a load and build. That includes a last field holding a power code the list
// does not offer.
TEST(VfoEditor, RecordsComeBackAsTheyWereLoaded) {
  struct Case {
    const char* type;
    int band;
    const char* programVfo;
    const char* record;
  };
  const Case cases[] = {
      {test::kJapanType, 1, "2,00144,00145",
       "2,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,0,"},
      {test::kUsaType, 1, "2,00136,00174",
       "2,00146520000,0,1,1,1,0,0,13,0010,09,000600000,,1,,,1,"},
      {test::kUsaType, 3, "4,00200,00299", "4,00223500000,3,0,0,0,0,1,09,0230,09,000000000,,1,,,,"},
      {test::kUsaType, 8, "9,01240,01299", "9,01270000000,2,2,0,0,1,0,09,0010,20,020000000,,0,,,,"},
      {test::kEuropeType, 6, "7,00430,00439",
       "7,00433000000,6,3,0,0,0,0,09,0010,09,007600000,,0,,,2,"},
      // Power code 3 ("EL"), which the list does not offer, is kept.
      {test::kUsaType, 6, "7,00410,00523",
       "7,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,3,"},
  };
  for (const Case& c : cases) {
    RadioImage image = EditorImage(c.type);
    image.SetProgrammableVfoRecord(c.band, c.programVfo);
    image.SetVfoRecord(c.band, c.record);
    // A narrow flag of 1 is set in every case, so it must pass through even on markets that hide
    // the narrow box.
    image.SetNarrowFlag(c.band, "1");
    const VfoSave save = BuildVfoRecords(image, c.band, LoadVfoEntry(image, c.band));
    EXPECT_TRUE(save.vfo.ok()) << c.record;
    EXPECT_FALSE(save.vfo.rounded) << c.record;
    EXPECT_EQ(save.vfo.record, c.record);
    EXPECT_EQ(save.programVfoRecord, c.programVfo);
    EXPECT_EQ(save.narrowFlag, "1");
  }
}

// An empty VFO record falls back to band defaults that depend on the market: band 6 gives 440,
// 433, 432 or 430 MHz and band 8 gives 1240 or 1295 MHz. The no-code DCS index is then saved as
// 0000 in the field at index 9, matching the memory round-trip case.
TEST(VfoEditor, EmptyRecordsLoadTheBandDefaults) {
  struct Case {
    const char* type;
    int band;
    const char* rx;
    int step;
    const char* offset;
  };
  const Case cases[] = {
      {test::kUsaType, 0, "118.000", 3, "0.00"},   {test::kUsaType, 1, "144.000", 0, "0.60"},
      {test::kJapanType, 2, "145.000", 5, "0.60"}, {test::kUsaType, 3, "220.000", 3, "0.00"},
      {test::kUsaType, 4, "340.000", 3, "0.00"},   {test::kUsaType, 5, "340.000", 3, "0.00"},
      {test::kUsaType, 6, "440.000", 6, "5.00"},   {test::kJapanType, 7, "433.000", 5, "5.00"},
      {"1,1,0A,,,", 6, "432.000", 6, "5.00"},      {test::kEuropeType, 6, "430.000", 6, "5.00"},
      {test::kUsaType, 8, "1240.000", 3, "0.00"},  {"1,0,01,,,1", 8, "1295.000", 3, "0.00"},
  };
  for (const Case& c : cases) {
    RadioImage image = EditorImage(c.type);
    image.SetVfoRecord(c.band, "");
    const VfoEntry e = LoadVfoEntry(image, c.band);
    EXPECT_EQ(e.rxText, c.rx) << c.type << " band " << c.band;
    EXPECT_EQ(e.rxStep, c.step) << c.type << " band " << c.band;
    EXPECT_EQ(e.offsetText, c.offset) << c.type << " band " << c.band;
    EXPECT_EQ(e.dcsIndex, kNoDcsCode);
    EXPECT_EQ(e.toneIndex, 7);
    const VfoSave save = BuildVfoRecords(image, c.band, e);
    EXPECT_EQ(FieldOf(save.vfo.record, 9), "0000") << c.type << " band " << c.band;
  }
}

// Walks all nine bands of the USA image with power and AM forced on. Power reaches field 16 only
// on bands 1 and 6 and is left empty elsewhere, and AM is written as 1 only where it is shown.
// Field 0 holds band plus one, and every record ends with a comma, giving eighteen fields when the
// empty last one is counted.
TEST(VfoEditor, OutputPowerOnlyFor144And430AndAmOnlyOnSomeBands) {
  const RadioImage image = EditorImage(test::kUsaType);
  for (int band = 0; band < 9; ++band) {
    VfoEntry e = LoadVfoEntry(image, band);
    const bool power = band == 1 || band == 6;
    const bool am = band == 0 || band == 1 || band == 3 || band == 5 || band == 7;
    EXPECT_EQ(e.powerEnabled, power) << band;
    EXPECT_EQ(e.amVisible, am) << band;
    e.power = 1;
    e.am = true;
    const std::string record = BuildVfoRecords(image, band, e).vfo.record;
    EXPECT_EQ(FieldOf(record, 0), std::to_string(band + 1));
    EXPECT_EQ(FieldOf(record, 16), power ? "1" : "") << band;
    EXPECT_EQ(FieldOf(record, 13), am ? "1" : "0") << band;
    EXPECT_EQ(record.back(), ',');
    EXPECT_EQ(SplitFields(record).size(), 18u) << record;
  }
}

// VfoBandItems takes a market character and a wide-band flag: market 1 names the UHF band 430 and
// market 2 names it 440, and the wide list adds 118, 200, 300, S300 and 1200. VfoBandIndex maps
// both spellings of each UHF band to one index and sends any unknown name, including an empty one,
// to band 8.
TEST(VfoEditor, BandListAndBandNames) {
  EXPECT_EQ(VfoBandItems('1', false),
            (std::vector<std::string>{"144MHz", "S144MHz", "430MHz", "S430MHz"}));
  EXPECT_EQ(VfoBandItems('2', false),
            (std::vector<std::string>{"144MHz", "S144MHz", "440MHz", "S440MHz"}));
  EXPECT_EQ(VfoBandItems('2', true),
            (std::vector<std::string>{"118MHz", "144MHz", "S144MHz", "200MHz", "300MHz", "S300MHz",
                                      "440MHz", "S440MHz", "1200MHz"}));
  const std::pair<const char*, int> names[] = {
      {"118MHz", 0},  {"144MHz", 1}, {"S144MHz", 2}, {"200MHz", 3},  {"300MHz", 4},
      {"S300MHz", 5}, {"430MHz", 6}, {"440MHz", 6},  {"S430MHz", 7}, {"S440MHz", 7},
      {"1200MHz", 8}, {"", 8},       {"xyz", 8},
  };
  for (const auto& [name, band] : names) EXPECT_EQ(VfoBandIndex(name), band) << name;
}

// Only the European image enables minus 7.6 on band 6 and shows the narrow box. A narrow flag of 1
// on band 2 loads checked, and unchecking it saves "0".
TEST(VfoEditor, MinusSevenSixAndNarrowOnlyForEurope) {
  const RadioImage europe = EditorImage(test::kEuropeType);
  EXPECT_TRUE(LoadVfoEntry(europe, 6).minus76Enabled);
  EXPECT_FALSE(LoadVfoEntry(europe, 1).minus76Enabled);
  EXPECT_TRUE(LoadVfoEntry(europe, 1).narrowVisible);
  EXPECT_FALSE(LoadVfoEntry(EditorImage(test::kUsaType), 6).minus76Visible);
  EXPECT_FALSE(LoadVfoEntry(EditorImage(test::kUsaType), 6).narrowVisible);

  RadioImage image = europe;
  image.SetNarrowFlag(2, "1");
  VfoEntry e = LoadVfoEntry(image, 2);
  EXPECT_TRUE(e.narrow);
  e.narrow = false;
  EXPECT_EQ(BuildVfoRecords(image, 2, e).narrowFlag, "0");
}

// One typing step in the programmable-VFO boxes: the boxes before the edit, which box was typed
// into, the band and market character passed to the edge helper, and the boxes it must return.
struct EdgeCase {
  const char* what;
  int band;
  char market;
  bool lowerBox;  // the box typed into
  ProgramVfoBoxes before;
  ProgramVfoBoxes after;
};

// On band 1 (144 to 148), a lower edge of 150 or 1460 is clamped to 148 and the upper box is
// pulled up to match. A lower edge of 14 waits because two digits may still grow, and a lone 0 is
// cleared. An upper edge of 140 is raised to 144 and drags the lower edge down to it. On band 8
// under market 2, 830, 870, 920, 1220 and 1228 move down to 823, 868, 913 or 1212, while market 1
// keeps 830.
TEST(ProgramVfo, EdgesAreCheckedWhileTyping) {
  const BandRange band1{144, 148, true};
  const BandRange band8{800, 1299, true};
  const EdgeCase cases[] = {
      {"lower above the limit", 1, '1', true, {"150", "146"}, {"148", "148"}},
      {"lower in range keeps upper", 1, '1', true, {"145", "147"}, {"145", "147"}},
      {"lower below the limit", 1, '1', true, {"100", "147"}, {"144", "147"}},
      {"two digits wait", 1, '1', true, {"14", "147"}, {"14", "147"}},
      {"a lone zero is emptied", 1, '1', true, {"0", "147"}, {"", "147"}},
      {"four digits are clamped", 1, '1', true, {"1460", "147"}, {"148", "148"}},
      {"upper below the limit pulls lower", 1, '1', false, {"146", "140"}, {"144", "144"}},
      {"upper below lower", 1, '1', false, {"147", "145"}, {"145", "145"}},
      {"upper with a short lower", 1, '1', false, {"1", "150"}, {"144", "148"}},
      {"upper alone zero", 1, '1', false, {"145", "0"}, {"145", ""}},
      {"1200: three digits below 130 wait", 8, '1', true, {"120", "1299"}, {"120", "1299"}},
      {"1200: three digits below 800", 8, '1', true, {"500", "1299"}, {"800", "1299"}},
      {"1200: 830 stays elsewhere", 8, '1', true, {"830", "1299"}, {"830", "1299"}},
      {"1200: 830 is skipped in the U.S.A.", 8, '2', true, {"830", "1299"}, {"823", "1299"}},
      {"1200: 900 is kept in the U.S.A.", 8, '2', true, {"900", "1299"}, {"900", "1299"}},
      {"1200: upper 870 skipped", 8, '2', false, {"800", "870"}, {"800", "868"}},
      {"1200: upper 920 skipped", 8, '2', false, {"800", "920"}, {"800", "913"}},
      {"1200: upper 849 kept", 8, '2', false, {"800", "849"}, {"800", "849"}},
      {"1200: 1220 skipped on both", 8, '2', true, {"1220", "1000"}, {"1212", "1212"}},
      {"1200: upper 1228 skipped", 8, '2', false, {"900", "1228"}, {"900", "1212"}},
      {"1200: upper 1229 kept", 8, '2', false, {"900", "1229"}, {"900", "1229"}},
      {"1200: three-digit upper below lower", 8, '1', false, {"950", "900"}, {"950", "950"}},
      {"1200: four-digit lower above upper", 8, '1', true, {"1250", "1000"}, {"1250", "1250"}},
      {"1200: above the limit", 8, '1', false, {"900", "1300"}, {"900", "1299"}},
  };
  for (const EdgeCase& c : cases) {
    // Only bands 1 and 8 appear in the table, so any other band number would get band 1's range.
    const BandRange range = c.band == 8 ? band8 : band1;
    const ProgramVfoBoxes got = c.lowerBox ? LowerEdgeEdited(c.before, c.band, range, c.market)
                                           : UpperEdgeEdited(c.before, c.band, range, c.market);
    EXPECT_EQ(got.lower, c.after.lower) << c.what;
    EXPECT_EQ(got.upper, c.after.upper) << c.what;
  }
}

// Completion fills in what typing left short. A lower edge of 14 becomes the limit 144, and an
// empty or two-digit upper edge becomes the upper limit. A lower edge of 799 is raised to 800, and
// the pair 120 to 500 on band 8 becomes 800 to 1299.
TEST(ProgramVfo, ShortEdgesAreCompletedFromTheBandLimits) {
  const BandRange band1{144, 148, true};
  const BandRange band8{800, 1299, true};
  const std::tuple<int, ProgramVfoBoxes, ProgramVfoBoxes> cases[] = {
      {1, {"14", ""}, {"144", "148"}},       {1, {"145", "146"}, {"145", "146"}},
      {8, {"799", "1000"}, {"800", "1000"}}, {8, {"950", "12"}, {"950", "1299"}},
      {8, {"120", "500"}, {"800", "1299"}},  {8, {"1240", "1250"}, {"1240", "1250"}},
  };
  for (const auto& [band, before, after] : cases) {
    const ProgramVfoBoxes got = CompleteProgramVfo(before, band, band == 8 ? band8 : band1);
    EXPECT_EQ(got, after) << before.lower << "-" << before.upper;
  }
  // The record text is band plus one followed by both edges, each zero-padded to five digits.
  EXPECT_EQ(ProgrammableVfoRecordText(1, {"144", "148"}), "2,00144,00148");
  EXPECT_EQ(ProgrammableVfoRecordText(8, {"1240", "1299"}), "9,01240,01299");
}

// A stored range wider than the band is narrowed to the band limits for display. On band 8 the
// stored 830 and 1220 show as 823 and 1212, the same values the typing rules give.
TEST(ProgramVfo, AStoredRangeOutsideTheBandIsShownClamped) {
  RadioImage image = EditorImage(test::kUsaType);  // 144 MHz band: 136 to 199
  image.SetProgrammableVfoRecord(1, "2,00100,00250");
  EXPECT_EQ(LoadProgramVfo(image, 1), (ProgramVfoBoxes{"136", "199"}));
  image.SetProgrammableVfoRecord(1, "2,00144,00148");
  EXPECT_EQ(LoadProgramVfo(image, 1), (ProgramVfoBoxes{"144", "148"}));
  image.SetProgrammableVfoRecord(8, "9,00830,01220");
  EXPECT_EQ(LoadProgramVfo(image, 8), (ProgramVfoBoxes{"823", "1212"}));
}

// With band limits of 144 to 148 set, Enter completes the edges 14 to 146 into 144 to 146 and
// returns that range as programVfoRecord. 147.5 at step 3 is then fitted under the upper edge to
// 146.9875 with the rounding message, and an offset of 1.23 comes back as 1.20.
TEST(VfoEditor, EnterStoresTheProgramVfoAndFitsIntoIt) {
  RadioImage image = EditorImage(test::kGeneralType);  // 144 MHz band: 144 to 145
  image.SetBandLimitRecord(1, "00144,00148");
  VfoEntry e = LoadVfoEntry(image, 1);
  e.edges = {"14", "146"};
  e.rxText = "147.5";
  e.rxStep = 3;
  e.offsetText = "1.23";
  VfoEnterResult r = VfoEnter(image, 1, e);
  EXPECT_EQ(r.programVfoRecord, "2,00144,00146");
  EXPECT_EQ(r.entry.edges, (ProgramVfoBoxes{"144", "146"}));
  EXPECT_EQ(r.message, kFrequencyRoundedText);
  EXPECT_EQ(r.entry.rxText, "146.9875");
  EXPECT_EQ(r.entry.offsetText, "1.20");

  // A rejected frequency still stores the completed range, as a save would.
  e.rxText = "1.4.7";
  r = VfoEnter(image, 1, e);
  EXPECT_EQ(r.message, kInvalidFrequencyText);
  EXPECT_EQ(r.programVfoRecord, "2,00144,00146");
  EXPECT_EQ(r.entry.rxText, "1.4.7");
  // Save agrees with Enter: the VFO record is refused, but the programmable record is still built.
  const VfoSave save = BuildVfoRecords(image, 1, e);
  EXPECT_EQ(save.vfo.error, kInvalidFrequencyText);
  EXPECT_EQ(save.programVfoRecord, "2,00144,00146");

  // A valid frequency with a broken offset reports the offset message instead.
  e.rxText = "145";
  e.offsetText = "1..";
  EXPECT_EQ(VfoEnter(image, 1, e).message, kInvalidOffsetText);
}

// On band 8 of the USA image, 830 MHz is moved to 823 without counting as rounding, and step code
// 0 is written as 2 in the field at index 2.
TEST(VfoEditor, TwelveHundredInTheUsaSkipsTheGapAndCoarsensTheStep) {
  RadioImage image = EditorImage(test::kUsaType);
  VfoEntry e = LoadVfoEntry(image, 8);
  e.edges = {"800", "1299"};
  e.rxText = "830";
  e.rxStep = 0;
  const VfoSave save = BuildVfoRecords(image, 8, e);
  EXPECT_FALSE(save.vfo.rounded);
  EXPECT_EQ(FieldOf(save.vfo.record, 1), "00823000000");
  EXPECT_EQ(FieldOf(save.vfo.record, 2), "2");
}

}  // namespace
}  // namespace orb
