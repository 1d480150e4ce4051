/*
 * Checks the frequency rules behind channel editing. These cover turning stored frequency and
 * offset digits into display text, parsing entered text back into stored digits, and choosing a
 * band class from a label or a frequency. They also cover fitting a frequency into its band's
 * range and step, and the default frequencies and steps per market. FitFrequencyToBand reads its
 * range from a RadioImage, which the fixture fills with a market type, band limits and a
 * programmable VFO before each test.
 */
#include "image/FrequencyRules.h"

#include <gtest/gtest.h>

#include "image/MarketType.h"

namespace orb {
namespace {

TEST(FrequencyText, DisplayTexts) {
  // Leading zeros go and trailing zeros after the third decimal are dropped, so 00145012500 shows
  // as 145.0125.
  const std::pair<const char*, const char*> frequencies[] = {
      {"00145000000", "145.000"},  {"00145012500", "145.0125"}, {"00145006250", "145.00625"},
      {"01240000000", "1240.000"}, {"00145010000", "145.010"},  {"00145000050", "145.00005"},
  };
  for (const auto& [record, text] : frequencies) EXPECT_EQ(FrequencyDisplayText(record), text);
  // Offsets show two decimals, so 005000000 becomes 5.00.
  const std::pair<const char*, const char*> offsets[] = {
      {"000600000", "0.60"}, {"005000000", "5.00"}, {"012500000", "12.50"}, {"029950000", "29.95"}};
  for (const auto& [record, text] : offsets) EXPECT_EQ(OffsetDisplayText(record), text);
  EXPECT_EQ(FrequencyDisplayText(""), "");
  // Text too short to be an offset record comes back unchanged.
  EXPECT_EQ(OffsetDisplayText("12"), "12");
}

TEST(FrequencyText, ParseFrequencyEntry) {
  // Values below 100 MHz, empty text included, give all zeros. Large values such as 2000 cap at
  // 1299999999. Digits past the sixth decimal are cut, as 1240.1234567 shows.
  const std::pair<const char*, const char*> cases[] = {
      {"145.5", "145500000"},
      {"0145.000", "145000000"},
      {"12.5", "000000000"},
      {"145", "145000000"},
      {"99", "000000000"},
      {"2000", "1299999999"},
      {"1240.1234567", "1240123456"},
      {"", "000000000"},
      {".5", "000000000"},
      {"12345.6", "9999999999"},
      {"1299", "1299000000"},
      {"100", "100000000"},
      {"99999999999999999999999", "1299999999"},
  };
  for (const auto& [text, hz] : cases) {
    const auto parsed = ParseFrequencyEntry(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, hz) << text;
  }
  // A second decimal point makes the entry unparseable.
  EXPECT_FALSE(ParseFrequencyEntry("145.0.0"));
}

TEST(FrequencyText, ParseOffsetEntry) {
  // Offsets floor to a multiple of 0.05 MHz and cap at 29.95, so 0.67 gives 00650000 and 30 gives
  // 29950000; each result has eight digits.
  const std::pair<const char*, const char*> cases[] = {
      {"0.67", "00650000"},  {"30", "29950000"},   {"0.6", "00600000"},    {"5", "05000000"},
      {"", "00000000"},      {"12.5", "12500000"}, {"29.99", "29950000"},  {"35.0", "29950000"},
      {"100.0", "29950000"}, {".25", "00250000"},  {"007.12", "07100000"}, {"29", "29000000"},
  };
  for (const auto& [text, offset] : cases) {
    const auto parsed = ParseOffsetEntry(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, offset) << text;
  }
  EXPECT_FALSE(ParseOffsetEntry("1.2.3"));
}

TEST(FrequencyText, BandClass) {
  struct Case {
    const char* text;
    int wide;
    int narrow;
  };
  // Without wide-band classes, 118 and 200 MHz fall to class 1, 300 and 1200 MHz to class 6 and
  // S300MHz to 7; empty text gives 1 either way, and 135.995 against 136.000 marks the class 0 to
  // class 1 edge.
  const Case cases[] = {
      {"118MHz", 0, 1},  {"144MHz", 1, 1},   {"S144MHz", 2, 2},    {"200MHz", 3, 1},
      {"300MHz", 4, 6},  {"S300MHz", 5, 7},  {"430MHz", 6, 6},     {"440MHz", 6, 6},
      {"S430MHz", 7, 7}, {"S440MHz", 7, 7},  {"1200MHz", 8, 6},    {"135.995", 0, 1},
      {"136.000", 1, 1}, {"1240.000", 8, 6}, {"1240000000", 8, 6}, {"145000000", 1, 1},
      {"900.000", 8, 6}, {"050.000", 0, 1},  {"", 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BandClass(c.text, true), c.wide) << c.text;
    EXPECT_EQ(BandClass(c.text, false), c.narrow) << c.text;
  }
}

class FitFrequency : public ::testing::Test {
 protected:
  RadioImage image;
  void SetUp() override {
    image.SetMarketTypeRecord("1,1,03,,,");
    image.SetBandLimitRecord(1, "00144,00145");
    image.SetBandLimitRecord(8, "00800,01299");
    image.SetProgrammableVfoRecord(1, "2,00144,00144");
  }
  // Returns the fitted frequency with the changed flag; step is this helper's own copy, so a step
  // rewritten by the call is not returned.
  std::pair<std::string, bool> Fit(std::string hz, int band, char step,
                                   RangeSource source = RangeSource::BandLimits) {
    const bool changed = FitFrequencyToBand(hz, band, source, step, image);
    return {hz, changed};
  }
};

TEST_F(FitFrequency, ClampsIntoTheBandAndFloorsToTheStep) {
  // The upper limit 00145 admits the whole 145 MHz range, so 146 MHz clamps to 145995000 with step
  // '0' and to 145987500 with step '3'.
  EXPECT_EQ(Fit("146000000", 1, '0'), std::make_pair(std::string("145995000"), true));
  EXPECT_EQ(Fit("146000000", 1, '3'), std::make_pair(std::string("145987500"), true));
  EXPECT_EQ(Fit("143500000", 1, '3'), std::make_pair(std::string("144000000"), true));
  EXPECT_EQ(Fit("000000000", 1, '3'), std::make_pair(std::string("144000000"), true));
  EXPECT_EQ(Fit("144500000", 1, '3'), std::make_pair(std::string("144500000"), false));
  // 144506250 floors to 144500000 under step '3' but already fits step '1'.
  EXPECT_EQ(Fit("144506250", 1, '3'), std::make_pair(std::string("144500000"), true));
  EXPECT_EQ(Fit("144506250", 1, '1'), std::make_pair(std::string("144506250"), false));
  // With the programmable VFO range 00144 to 00144, 144.8 MHz fits and 145.1 MHz clamps to
  // 144995000.
  EXPECT_EQ(Fit("144800000", 1, '3', RangeSource::ProgrammableVfo),
            std::make_pair(std::string("144800000"), false));
  EXPECT_EQ(Fit("145100000", 1, '0', RangeSource::ProgrammableVfo),
            std::make_pair(std::string("144995000"), true));
}

TEST_F(FitFrequency, LowerEdgeOffTheRasterIsLiftedOneStep) {
  image.SetBandLimitRecord(1, "00136,00174");
  // 136 MHz is not a multiple of 15 kHz: floored to 135.990 MHz, below the edge, so one step up.
  EXPECT_EQ(Fit("136000000", 1, '4'), std::make_pair(std::string("136005000"), true));
  EXPECT_EQ(Fit("136005000", 1, '4'), std::make_pair(std::string("136005000"), false));
}

TEST_F(FitFrequency, The1200MHzBandChangesStepsAndSkipsExcludedRangesOnUsaRadios) {
  image.SetMarketTypeRecord("1,2,0F,1,,1");
  char step = '0';
  std::string hz = "830000000";
  // The flag stays false while both the frequency and the step code are rewritten: 830 MHz becomes
  // 823 MHz with step '2'.
  EXPECT_FALSE(FitFrequencyToBand(hz, 8, RangeSource::BandLimits, step, image));
  EXPECT_EQ(hz, "823000000");
  EXPECT_EQ(step, '2');
  step = '1';
  hz = "1220000000";
  EXPECT_FALSE(FitFrequencyToBand(hz, 8, RangeSource::BandLimits, step, image));
  EXPECT_EQ(hz, "1212000000");
  EXPECT_EQ(step, '3');
  step = '4';
  hz = "1240000000";
  FitFrequencyToBand(hz, 8, RangeSource::BandLimits, step, image);
  EXPECT_EQ(step, '2');
  // Other markets keep the cellular range.
  image.SetMarketTypeRecord("1,1,03,,,1");
  step = '2';
  hz = "830000000";
  EXPECT_FALSE(FitFrequencyToBand(hz, 8, RangeSource::BandLimits, step, image));
  EXPECT_EQ(hz, "830000000");
}

TEST(FrequencyDefaults, ByMarket) {
  EXPECT_EQ(DefaultVhfFrequency('0'), "145.000");
  EXPECT_EQ(DefaultVhfFrequency('2'), "144.000");
  EXPECT_EQ(DefaultUhfFrequency('0', "01"), "433.000");
  EXPECT_EQ(DefaultUhfFrequency('2', "0F"), "440.000");
  EXPECT_EQ(DefaultUhfFrequency('3', "0A"), "432.000");
  EXPECT_EQ(DefaultUhfFrequency('1', "03"), "430.000");
  EXPECT_EQ(Default1200Frequency('0'), "1295.000");
  EXPECT_EQ(Default1200Frequency('3'), "1240.000");
  // Steps come back as numbers, while the frequencies above come back as display text.
  EXPECT_EQ(DefaultVhfStep('0'), 5);
  EXPECT_EQ(DefaultVhfStep('2'), 0);
  EXPECT_EQ(DefaultVhfStep('1'), 3);
  EXPECT_EQ(DefaultUhfStep('0'), 5);
  EXPECT_EQ(DefaultUhfStep('3'), 6);
}

}  // namespace
}  // namespace orb
