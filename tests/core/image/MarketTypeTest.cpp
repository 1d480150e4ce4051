/*
 * Exercises the helpers that read a radio image's market type record, and the band-limit loading
 * and parsing that depend on it. WithType builds an image holding only a type record. Each test
 * then reads codes and band facts from that image, runs LoadBandLimits against an in-memory
 * settings store, or feeds a comma-separated radio answer to ParseRadioBandLimits and checks the
 * nine band-limit slots.
 */
#include "image/MarketType.h"

#include <gtest/gtest.h>

#include "support/MapSettingsStore.h"

namespace orb {
namespace {

// Every other part of the image stays at its default, so the results depend on the type record
// alone.
RadioImage WithType(const char* type) {
  RadioImage image;
  image.SetMarketTypeRecord(type);
  return image;
}

TEST(MarketType, CodesAndWideBand) {
  const RadioImage usa = WithType("1,2,0F,1,,1");
  // From "1,2,0F,1,,1" the second field gives the market code '2' and the third gives the variant
  // "0F".
  EXPECT_EQ(MarketCode(usa), '2');
  EXPECT_EQ(VariantCode(usa), "0F");
  EXPECT_TRUE(IsWideBand(usa));
  EXPECT_TRUE(BandExists(usa, 8));
  const RadioImage europe = WithType("1,3,07,,,");
  EXPECT_FALSE(IsWideBand(europe));
  EXPECT_FALSE(BandExists(europe, 0));
  EXPECT_TRUE(BandExists(europe, 7));
  // A default image has no type record, so the market code comes back as the zero character.
  EXPECT_EQ(MarketCode(RadioImage()), '\0');
}

TEST(MarketType, BandCaptions) {
  EXPECT_EQ(BandCaption(6, '2'), "440MHz");
  EXPECT_EQ(BandCaption(7, '2'), "S440MHz");
  EXPECT_EQ(BandCaption(6, '3'), "430MHz");
  EXPECT_EQ(BandCaption(2, '0'), "S144MHz");
  // Band indexes run from 0 to 8, so band 9 gets no caption.
  EXPECT_EQ(BandCaption(9, '0'), "");
}

// With an empty store, LoadBandLimits puts each market's defaults into the image and writes them
// to the store under "Limit0" to "Limit8". For the types of markets '3' and '0', bands 0, 3, 4, 5
// and 8 get empty text.
TEST(BandLimits, DefaultsByMarketAreWrittenBack) {
  struct Case {
    const char* type;
    std::array<const char*, 9> limits;
  };
  const Case cases[] = {
      {"1,2,0F,1,,1",
       {"00118,00135", "00136,00199", "00144,00174", "00200,00299", "00300,00399", "00300,00399",
        "00410,00523", "00410,00469", "00800,01299"}},
      {"1,3,07,,,",
       {"", "00144,00145", "00144,00145", "", "", "", "00430,00439", "00430,00439", ""}},
      {"1,0,01,,,",
       {"", "00144,00145", "00144,00145", "", "", "", "00430,00439", "00430,00439", ""}},
      // A wide-band radio of another market: U.S.A. values for the wide-band-only bands.
      {"1,1,03,,,1",
       {"00118,00135", "00144,00145", "00144,00145", "00200,00299", "00300,00399", "00300,00399",
        "00430,00439", "00430,00439", "00800,01299"}},
  };
  for (const Case& c : cases) {
    RadioImage image = WithType(c.type);
    MapSettingsStore store;
    LoadBandLimits(image, store);
    for (int band = 0; band < 9; ++band) {
      EXPECT_EQ(image.GetBandLimitRecord(band), c.limits[band]) << c.type << " band " << band;
      // The ASSERT stops at the first missing key, so the operator[] read below never inserts an
      // empty entry that could hide the miss.
      ASSERT_TRUE(store.values.count("Limit" + std::to_string(band)));
      EXPECT_EQ(store.values["Limit" + std::to_string(band)], c.limits[band]);
    }
  }
}

// A stored value wins over the default, as band 1 shows for every type. The stored band 0 value is
// kept only when IsWideBand holds; otherwise it is cleared in both the store and the image.
TEST(BandLimits, StoredValuesSurviveAndWideOnlyBandsAreErasedWhenNotWideBand) {
  for (const char* type : {"1,2,0F,1,,1", "1,3,07,,,", "1,0,01,,,", "1,1,03,,,"}) {
    RadioImage image = WithType(type);
    MapSettingsStore store;
    store.values["Limit1"] = "00140,00150";
    store.values["Limit0"] = "00110,00120";
    LoadBandLimits(image, store);
    EXPECT_EQ(image.GetBandLimitRecord(1), "00140,00150") << type;
    const std::string expected0 = IsWideBand(image) ? "00110,00120" : "";
    EXPECT_EQ(store.values["Limit0"], expected0) << type;
    EXPECT_EQ(image.GetBandLimitRecord(0), expected0) << type;
  }
}

TEST(BandLimits, RadioAnswerFillsBandsInOrder) {
  RadioImage image;
  const std::string answer =
      "00118,00135,00136,00199,00144,00174,00200,00299,00300,00399,00300,00399,00410,00523,00410,"
      "00469,00800,01299";
  // Nine pairs of two five-digit values make 9 × 11 = 99 characters, plus 8 separating commas, 107
  // in all.
  ASSERT_EQ(answer.size(), 107u);
  ParseRadioBandLimits(image, answer);
  const char* expected[] = {"00118,00135", "00136,00199", "00144,00174",
                            "00200,00299", "00300,00399", "00300,00399",
                            "00410,00523", "00410,00469", "00800,01299"};
  for (int band = 0; band < 9; ++band) EXPECT_EQ(image.GetBandLimitRecord(band), expected[band]);
}

TEST(BandLimits, RadioAnswerWithOnlyVhfAndUhfLeavesWideBandsEmpty) {
  RadioImage image;
  // Band 0 is filled first to show that a four-pair answer empties the bands it does not fill.
  image.SetBandLimitRecord(0, "00118,00135");
  ParseRadioBandLimits(image, "00144,00145,00144,00145,00430,00439,00430,00439");
  const char* expected[] = {"", "00144,00145", "00144,00145", "", "",
                            "", "00430,00439", "00430,00439", ""};
  for (int band = 0; band < 9; ++band) EXPECT_EQ(image.GetBandLimitRecord(band), expected[band]);
}

TEST(BandLimits, ShortOrOddRadioAnswersDoNotReachOutside) {
  RadioImage image;
  ParseRadioBandLimits(image, "");
  ParseRadioBandLimits(image, "00144");
  for (int band = 0; band < 9; ++band) EXPECT_EQ(image.GetBandLimitRecord(band), "");
  // A third, unpaired value is dropped: the first pair still lands in band 1, as it does in a
  // four-pair answer.
  ParseRadioBandLimits(image, "00144,00145,00146");
  EXPECT_EQ(image.GetBandLimitRecord(1), "00144,00145");
  // Overlong values are cut to one less than the slot width instead of spilling into other slots.
  ParseRadioBandLimits(image, std::string(300, '9') + "," + std::string(300, '9'));
  EXPECT_EQ(image.GetBandLimitRecord(8).size(), RadioImage::kBandLimitWidth - 1);
}

}  // namespace
}  // namespace orb
