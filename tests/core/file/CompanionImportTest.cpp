/*
 * Checks ImportCompanionFile, which reads a text file of tab-separated lines grouped under
 * headings such as MEMORY, CALL, VFO and the menu sections. It writes them over a document that
 * starts as the factory image for a market-type string. Lines are rewritten into this radio's
 * comma-separated records; a line or section with no conversion leaves the factory content as it
 * was. The second line of the file comes back as the comment.
 */
#include "file/CompanionImport.h"

#include <gtest/gtest.h>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace orb {
namespace {

RadioImage Factory(const char* type) {
  return FactoryDocument(type);
}

// Starts from the factory document for the market-type string and imports over it, so anything the
// file does not touch must equal Factory(type). The comment is handed back only when a pointer is
// passed.
RadioImage Import(const char* type, const std::string& file, std::string* comment = nullptr) {
  RadioImage image = Factory(type);
  std::string c;
  ImportCompanionFile(file, image, c);
  if (comment) *comment = c;
  return image;
}

// Memory and call lines arrive with an empty DCS flag field and an empty DCS code field, and the
// import fills them with 0 and 0010. Tabs become commas, position 005 maps to slot 5, and U9 maps
// to slot 220.
TEST(CompanionImport, ChannelsGetDcsOffAndPosition001) {
  std::string comment;
  const RadioImage image =
      Import("1,1,03,,,",
             "Q4\r\nfrom the handheld\r\nMEMORY\r\n"
             "005\t00145500000\t3\t0\t0\t1\t0\t\t12\t\t09\t000600000\t1\t0\t\t\t\tREPEAT\r\n"
             "U9\t00430000000\t6\t0\t0\t0\t0\t\t09\t\t09\t005000000\t\t0\t\t\t\t\r\n"
             "CALL\r\n0\t00145000000\t3\t0\t0\t0\t0\t\t09\t\t09\t000600000\t\t0\t\t\t\t\r\n"
             "1\t00435000000\t6\t0\t0\t0\t0\t\t09\t\t09\t005000000\t\t0\r\n",
             &comment);
  EXPECT_EQ(comment, "from the handheld");
  EXPECT_EQ(image.GetMemoryRecord(5),
            "005,00145500000,3,0,0,1,0,0,12,0010,09,000600000,1,0,,,,REPEAT");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 5, 7), "0");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 5, 9), "0010");
  EXPECT_EQ(image.GetMemoryRecord(220), "U9,00430000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,");
  // The companion's call record gets a comma at the end and one more after its 17th comma.
  EXPECT_EQ(image.GetCallRecord(0), "0,00145000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,,,");
  // A shorter line still gets its DCS fields; the comma after a 17th comma it lacks is not added.
  EXPECT_EQ(image.GetCallRecord(1), "1,00435000000,6,0,0,0,0,0,09,0010,09,005000000,,0,");
}

TEST(CompanionImport, VfosLandInThisRadiosBands) {
  const std::string vfo6 = "6\t00435000000\t6\t0\t0\t0\t0\t\t09\t\t09\t005000000\t\t0\t\t\t\t";
  const RadioImage image = Import(
      "1,1,03,,,", "x\ny\nVFO\n" + vfo6 +
                       "\n1\t00120000000\t3\t0\t0\t0\t0\t\t09\t\t09\t000000000\t\t1\t\t\t\t\n"
                       "4\t00220000000\t3\t0\t0\t0\t0\t\t09\t\t09\t000000000\t\t0\t\t\t\t\n");
  EXPECT_EQ(image.GetVfoRecord(6), "7,00435000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,,0,");
  // This radio is not wide-band: the 118 MHz line has nowhere to go; band number 4 maps nowhere.
  EXPECT_EQ(image.GetVfoRecord(0), "");
  EXPECT_EQ(image.GetVfoRecord(3), "");
  EXPECT_EQ(image.GetVfoRecord(1), Factory("1,1,03,,,").GetVfoRecord(1));

  // On the wide-band market the same 120 MHz line does land in band 0.
  const RadioImage wide =
      Import("1,2,0F,1,,1",
             "x\ny\nVFO\n1\t00120000000\t3\t0\t0\t0\t0\t\t09\t\t09\t000000000\t\t1\t\t\t\t\n");
  EXPECT_EQ(wide.GetVfoRecord(0), "1,00120000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,0,");
}

// A file with only an empty MEMORY section leaves the whole image equal to the factory one.
TEST(CompanionImport, FileWithoutVfoSectionKeepsFactoryVfos) {
  const RadioImage factory = Factory("1,3,07,,,");
  const RadioImage image = Import("1,3,07,,,", "x\ny\nMEMORY\n");
  EXPECT_EQ(image, factory);
}

// Each line here lacks something its conversion needs or names a slot that does not exist, and the
// DTMF line changes nothing, so the image must stay equal to the factory image.
TEST(CompanionImport, LinesWithoutAConversionAreSkipped) {
  const RadioImage factory = Factory("1,1,03,,,");
  const RadioImage image =
      Import("1,1,03,,,",
             "x\ny\nMEMORY\n"
             "005\t00145500000\t3\t0\t0\t1\t0\t1\t12\t0010\t09\n"  // DCS already set
             "006\t00145500000\t3\t0\t0\t1\t0\t\t12\n"             // no DCS code field
             "999\t00145500000\t3\t0\t0\t1\t0\t\t12\t\t09\n"       // no such channel
             "VFO\n9\t01240000000\t6\t0\t0\t0\t0\t\t09\t\t09\t0\t\t0\t\t\t\t\n"
             "CALL\n1\t00430000000\n"
             "DTMF\n12\t123\n");
  EXPECT_EQ(image, factory);
}

// Twenty-eight menu values, v0 to v27, are followed by two programmable-VFO lines. The table maps
// companion item numbers to this radio's items, with item 0 feeding both 1 and 2. Each stored
// value is cut to one less than the item's width. Item 3 is not fed and keeps its factory value,
// and programmable-VFO lines are stored with a trailing comma.
TEST(CompanionImport, RadioMenuItemsAndProgrammableVfos) {
  std::string file = "x\ny\nRADIO MENU\n";
  for (int n = 0; n < 28; ++n) file += "v" + std::to_string(n) + "\n";
  file += "2\t00144\t00145\n6\t00430\t00435\n";
  const RadioImage image = Import("1,1,03,,,", file);
  const std::pair<int, int> map[] = {{0, 1},   {0, 2},   {1, 0},   {6, 5},   {9, 21},
                                     {11, 22}, {12, 24}, {13, 25}, {14, 23}, {17, 16},
                                     {20, 43}, {24, 29}, {25, 17}, {26, 28}};
  for (const auto& [companion, own] : map) {
    const std::string expected =
        ("v" + std::to_string(companion))
            .substr(0, RadioImage::MenuItemWidth(MenuTable::Radio, own) - 1);
    EXPECT_EQ(image.GetRadioMenuItem(own), expected) << own;
  }
  EXPECT_EQ(image.GetRadioMenuItem(10), "v15");
  EXPECT_EQ(image.GetRadioMenuItem(3), Factory("1,1,03,,,").GetRadioMenuItem(3));
  EXPECT_EQ(image.GetProgrammableVfoRecord(1), "2,00144,00145,");
  EXPECT_EQ(image.GetProgrammableVfoRecord(6), "7,00430,00435,");
}

// Builds an APRS MENU section of fourteen lines, one per companion item in order.
std::string PacketFile(const std::array<std::string, 14>& items) {
  std::string file = "x\ny\nAPRS MENU\n";
  for (const auto& item : items) file += item + "\n";
  return file;
}

// Each item goes to its own packet-menu index, and some are converted: item 2's 7 becomes 14, item
// 10's 2 becomes 3, and item 12's 5 fills both 33 and 34. The general market keeps the position
// string, changes icon 0,B to 0,9 and gives interval 3. The other market keeps the icon, rewrites
// the position string and gives interval 4.
TEST(CompanionImport, PacketMenuConversions) {
  std::array<std::string, 14> items = {"JA1ABC", "status", "7", "1",      "35392430139420930",
                                       "0,B",    "1",      "2", "3",      "4",
                                       "2",      "APX",    "5", "WIDE1-1"};
  const RadioImage general = Import("1,1,03,,,", PacketFile(items));
  EXPECT_EQ(general.GetPacketMenuItem(0), "JA1ABC");
  EXPECT_EQ(general.GetPacketMenuItem(10), "status");
  EXPECT_EQ(general.GetPacketMenuItem(28), "14");
  EXPECT_EQ(general.GetPacketMenuItem(5), "1");
  EXPECT_EQ(general.GetPacketMenuItem(15), "35392430139420930");
  EXPECT_EQ(general.GetPacketMenuItem(7), "0,9");
  EXPECT_EQ(general.GetPacketMenuItem(8), "1");
  EXPECT_EQ(general.GetPacketMenuItem(9), "2");
  EXPECT_EQ(general.GetPacketMenuItem(31), "3");
  EXPECT_EQ(general.GetPacketMenuItem(32), "4");
  EXPECT_EQ(general.GetPacketMenuItem(2), "3");
  EXPECT_EQ(general.GetPacketMenuItem(30), "APX");
  EXPECT_EQ(general.GetPacketMenuItem(33), "5");
  EXPECT_EQ(general.GetPacketMenuItem(34), "5");
  EXPECT_EQ(general.GetPacketMenuItem(42), "WIDE1-1");

  const RadioImage japan = Import("1,0,01,,,", PacketFile(items));
  EXPECT_EQ(japan.GetPacketMenuItem(7), "0,B");
  // 24.3 s = 405 thousandths of a minute; 09.3 s = 155.
  EXPECT_EQ(japan.GetPacketMenuItem(15), "35394050139421550");
  EXPECT_EQ(japan.GetPacketMenuItem(2), "4");
}

// The icon cases run on the wide-band market. The interval cases show that 0, 1, 2 and 5 map to 1,
// 2, 3 and 6 on one market and to 1, 2, 4 and 8 on the other.
TEST(CompanionImport, StationIconAndBeaconIntervalTables) {
  const std::pair<const char*, const char*> icons[] = {
      {"0,2", "0,1"},  {"0,9", "0,8"},   {"0,B", "0,9"}, {"0,C", "0,A"}, {"0,E", "0,C"},
      {"0,1", "1,/["}, {"0,A", "1,\\n"}, {"0,F", "0,F"}, {"1,2", "1,2"}};
  for (const auto& [in, out] : icons) {
    std::array<std::string, 14> items{};
    items[5] = in;
    EXPECT_EQ(Import("1,2,0F,1,,1", PacketFile(items)).GetPacketMenuItem(7), out) << in;
  }
  struct Interval {
    const char* in;
    const char* other;
    const char* japan;
  };
  const Interval intervals[] = {{"0", "1", "1"}, {"1", "2", "2"}, {"2", "3", "4"}, {"5", "6", "8"}};
  for (const Interval& c : intervals) {
    std::array<std::string, 14> items{};
    items[10] = c.in;
    EXPECT_EQ(Import("1,3,07,,,", PacketFile(items)).GetPacketMenuItem(2), c.other) << c.in;
    EXPECT_EQ(Import("1,0,01,,,", PacketFile(items)).GetPacketMenuItem(2), c.japan) << c.in;
  }
}

// SSTV and Aerolink lines are stored in order from index 0, with no renumbering, as the checks of
// each position show.
TEST(CompanionImport, SstvAndAerolinkItemsKeepTheirNumbers) {
  const RadioImage image =
      Import("1,2,0F,1,,1", "x\ny\nSSTV MENU\nME\n3\nhello\nAEROLINK MENU\nA\nB\n12\n");
  EXPECT_EQ(image.GetSstvMenuItem(0), "ME");
  EXPECT_EQ(image.GetSstvMenuItem(1), "3");
  EXPECT_EQ(image.GetSstvMenuItem(2), "hello");
  EXPECT_EQ(image.GetAerolinkMenuItem(1), "B");
  EXPECT_EQ(image.GetAerolinkMenuItem(2), "12");
}

}  // namespace
}  // namespace orb
