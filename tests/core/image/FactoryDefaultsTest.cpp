/*
 * Checks the factory defaults that LoadFactoryDefaults puts into a radio image for each market
 * type record: VFO and call channel records, wide-band VFOs, programmable VFO ranges, narrow flags
 * and menu items. Every test first stores a market type record, and where needed band limit
 * records, because the defaults loaded afterwards depend on them. SupplyWideBandVfos is checked on
 * its own, without a full load.
 */
#include "image/FactoryDefaults.h"

#include <gtest/gtest.h>

#include "image/MarketType.h"

namespace orb {
namespace {

// Band limits are stored before LoadFactoryDefaults so the programmable VFO defaults can copy
// them; a null entry leaves that band's limit unset, and the default argument leaves all nine
// null.
RadioImage FactoryImage(const char* type, const std::array<const char*, 9>& limits = {}) {
  RadioImage image;
  image.SetMarketTypeRecord(type);
  for (int band = 0; band < 9; ++band)
    if (limits[band]) image.SetBandLimitRecord(band, limits[band]);
  LoadFactoryDefaults(image);
  return image;
}

// One expected record per field, keyed by the market type record that produced them.
struct ChannelCase {
  const char* type;
  const char* vfo1;
  const char* vfo2;
  const char* call0;
  const char* vfo6;
  const char* vfo7;
  const char* call1;
};

TEST(FactoryDefaults, VfoAndCallRecordsByMarket) {
  // The first field of each record repeats its index plus one for VFOs and its index for call
  // channels. A record read at the wrong index therefore fails on that field alone. Only VFO 1 and
  // VFO 6 end with a 0 field where the other records leave it empty.
  const ChannelCase cases[] = {
      {"1,0,01,,,", "2,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
       "3,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "0,00145000000,5,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "7,00433000000,5,0,0,0,0,0,09,0010,09,005000000,,0,,,0,",
       "8,00433000000,5,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
       "1,00433000000,5,0,0,0,0,0,09,0010,09,005000000,,0,,,,"},
      {"1,1,03,,,", "2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
       "3,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "7,00430000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,0,",
       "8,00430000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
       "1,00430000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,"},
      {"1,2,0F,1,,1", "2,00144000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
       "3,00144000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "0,00144000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "7,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,0,",
       "8,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
       "1,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,"},
      {"1,3,07,,,", "2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
       "3,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "7,00430000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,0,",
       "8,00430000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,",
       "1,00430000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,"},
      {"1,3,05,,,", "2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,0,",
       "3,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
       "7,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,0,",
       "8,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,",
       "1,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,,"},
  };
  for (const ChannelCase& c : cases) {
    const RadioImage image = FactoryImage(c.type);
    EXPECT_EQ(image.GetVfoRecord(1), c.vfo1) << c.type;
    EXPECT_EQ(image.GetVfoRecord(2), c.vfo2) << c.type;
    EXPECT_EQ(image.GetCallRecord(0), c.call0) << c.type;
    EXPECT_EQ(image.GetVfoRecord(6), c.vfo6) << c.type;
    EXPECT_EQ(image.GetVfoRecord(7), c.vfo7) << c.type;
    EXPECT_EQ(image.GetCallRecord(1), c.call1) << c.type;
  }
  // "1,3,03,,," gives VFO 6 the same 00432000000 as "1,3,05,,,", while "1,3,07,,," gives
  // 00430000000.
  EXPECT_EQ(FactoryImage("1,3,03,,,").GetVfoRecord(6),
            "7,00432000000,6,0,0,0,0,0,09,0010,09,001600000,,0,,,0,");
}

TEST(FactoryDefaults, WideBandVfosOnlyForWideBandTypes) {
  // Wide-band VFOs 0, 3, 4, 5 and 8 carry defaults here; the VFO 0 record has 1 in the field where
  // the others have 0.
  const RadioImage usa = FactoryImage("1,2,0F,1,,1");
  EXPECT_EQ(usa.GetVfoRecord(0), "1,00118000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,");
  EXPECT_EQ(usa.GetVfoRecord(3), "4,00223000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  EXPECT_EQ(usa.GetVfoRecord(4), "5,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  EXPECT_EQ(usa.GetVfoRecord(5), "6,00340000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  EXPECT_EQ(usa.GetVfoRecord(8), "9,01240000000,6,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  // The record "1,0,01,,,1" also gets VFO 8, at 01295000000 rather than the USA record's
  // 01240000000.
  EXPECT_EQ(FactoryImage("1,0,01,,,1").GetVfoRecord(8),
            "9,01295000000,6,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  const RadioImage europe = FactoryImage("1,3,07,,,");
  // A type without wide-band VFOs leaves all five records empty.
  for (int band : {0, 3, 4, 5, 8}) EXPECT_EQ(europe.GetVfoRecord(band), "") << band;
}

TEST(FactoryDefaults, ProgrammableVfosSpanTheBandLimitsAndNarrowFlagsAreOff) {
  const RadioImage europe =
      FactoryImage("1,3,07,,,", {nullptr, "00144,00145", "00144,00145", nullptr, nullptr, nullptr,
                                 "00430,00439", "00430,00439", nullptr});
  // Band 0 has no limit, so its record keeps only the index field and two empty fields.
  EXPECT_EQ(europe.GetProgrammableVfoRecord(0), "1,,");
  // A band with limits copies its lower and upper limit into the record's two range fields.
  EXPECT_EQ(europe.GetProgrammableVfoRecord(1), "2,00144,00145");
  EXPECT_EQ(europe.GetProgrammableVfoRecord(7), "8,00430,00439");
  for (int band = 0; band < 9; ++band) EXPECT_EQ(europe.GetNarrowFlag(band), "0");
}

TEST(FactoryDefaults, MenuItemsByMarket) {
  const RadioImage japan = FactoryImage("1,0,01,,,");
  const RadioImage europe = FactoryImage("1,3,07,,,");
  const RadioImage usa = FactoryImage("1,2,0F,1,,1");
  // These are the 46 radio menu values shared by all three markets; the loop below names the
  // single item that differs for Japan and for Europe.
  const std::array<const char*, 46> radio = {
      "1", "0",  "0",  "0",  "0",  "0", "5", "1", "0", "1", "HELLO !!", "1", "1", "08", "0", "0",
      "0", "0",  "0",  "0",  "0",  "1", "2", "0", "0", "0", "24",       "0", "0", "1",  "0", "926",
      "0", "01", "09", "08", "10", "0", "0", "0", "0", "2", "2",        "0", "0", "5"};
  for (int n = 0; n < 46; ++n) {
    const std::string expected = radio[n];
    EXPECT_EQ(usa.GetRadioMenuItem(n), expected) << n;
    // Item 26 is 42 for Japan and item 36 is 05 for Europe; every other item matches the USA list.
    EXPECT_EQ(japan.GetRadioMenuItem(n), n == 26 ? "42" : expected) << n;
    EXPECT_EQ(europe.GetRadioMenuItem(n), n == 36 ? "05" : expected) << n;
  }
  // The 45 packet menu values for the USA image, in item order.
  const std::array<const char*, 45> packet = {"NOCALL",
                                              "",
                                              "4",
                                              "0",
                                              "0",
                                              "0",
                                              "0",
                                              "0,0",
                                              "0",
                                              "000",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "00000000000000001",
                                              "00000000000000001",
                                              "00000000000000001",
                                              "00000000000000001",
                                              "00000000000000001",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "",
                                              "3",
                                              "0",
                                              "0",
                                              "0",
                                              "0",
                                              "APZ101",
                                              "0",
                                              "0000",
                                              "0",
                                              "0",
                                              "0",
                                              "RELAY",
                                              "0",
                                              "",
                                              "",
                                              "ALL,QST,CQ,TLV",
                                              "0",
                                              "RELAY,WIDE",
                                              "1",
                                              "1"};
  for (int n = 0; n < 45; ++n) EXPECT_EQ(usa.GetPacketMenuItem(n), packet[n]) << n;
  // Japan differs in packet items 6, 25 and 42 and in items 15 to 19; its other packet items are
  // not checked here.
  EXPECT_EQ(japan.GetPacketMenuItem(6), "1");
  EXPECT_EQ(japan.GetPacketMenuItem(25), "2");
  EXPECT_EQ(japan.GetPacketMenuItem(42), "");
  for (int n = 15; n <= 19; ++n) EXPECT_EQ(japan.GetPacketMenuItem(n), "35392430139420930");
  // The SSTV items alternate between empty and 7.
  const char* sstv[] = {"", "7", "", "7", "", "7"};
  for (int n = 0; n < 6; ++n) EXPECT_EQ(europe.GetSstvMenuItem(n), sstv[n]);
  EXPECT_EQ(usa.GetAerolinkMenuItem(0), "NOCALL");
  EXPECT_EQ(usa.GetAerolinkMenuItem(1), "NOCALL");
  EXPECT_EQ(usa.GetAerolinkMenuItem(2), "09");
}

TEST(FactoryDefaults, SupplyWideBandVfosAfterARead) {
  RadioImage wide;
  // The image starts empty but for the market type record, so every wide-band VFO is missing and
  // gets its default.
  wide.SetMarketTypeRecord("1,2,0F,1,,1");
  SupplyWideBandVfos(wide);
  EXPECT_EQ(wide.GetVfoRecord(3), "4,00223000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  // A 118 MHz VFO that was read keeps every wide-band VFO as it is.
  wide.SetVfoRecord(0, "1,00120000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,");
  wide.SetVfoRecord(3, "4,00250000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");
  SupplyWideBandVfos(wide);
  // The 00250000000 record survives, where a missing record would be refilled.
  EXPECT_EQ(wide.GetVfoRecord(3), "4,00250000000,3,0,0,0,0,0,09,0010,09,000000000,,0,,,,");

  // The copy with a narrow market type still holds the wide-band records set above.
  RadioImage narrow = wide;
  narrow.SetMarketTypeRecord("1,3,07,,,");
  narrow.SetVfoRecord(1, "2,x");
  // For a type without wide-band VFOs the call empties records 0, 3, 4, 5 and 8, and leaves other
  // VFOs, even "2,x", as they are.
  SupplyWideBandVfos(narrow);
  for (int band : {0, 3, 4, 5, 8}) EXPECT_EQ(narrow.GetVfoRecord(band), "") << band;
  EXPECT_EQ(narrow.GetVfoRecord(1), "2,x");
}

}  // namespace
}  // namespace orb
