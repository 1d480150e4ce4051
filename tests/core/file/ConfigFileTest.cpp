/*
 * Tests the text file form of a RadioImage: WriteConfigFile turns an image and a comment into CR
 * LF lines under fixed section headers, and ReadConfigFile parses such text back into an existing
 * image and a comment string. Most tests start from a factory image built with FactoryDocument for
 * one market type string, change some slots or menu items, and then compare either the exact bytes
 * written or the image read back. The reader tests feed hand-made, short, malformed, binary or
 * very large input. They check that the reader switches section at each header line, cuts values
 * to their slot width and leaves every untouched slot at its factory value.
 */
#include "file/ConfigFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"

namespace orb {
namespace {

// Every test builds its images here, so a reader test can compare against a second call with the
// same type string.
RadioImage Factory(const char* type) {
  return FactoryDocument(type);
}

// The most memory the process has held so far.
long PeakMemoryKiB() {
  // ru_maxrss is the peak resident size, and it never falls, so a test can measure a call only as
  // the rise between a reading before it and a reading after it.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Ends every line, the last one included, with CR LF as the writer does, so whole sections can be
// spelled out and compared byte for byte; an empty list gives an empty string.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (auto line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

// Inside a memory record every comma becomes a tab. A DTMF record "00,12*#,HOME,1" keeps its third
// comma and is written as "00\t12*#\tHOME,1".
TEST(ConfigFileWriter, ExactBytesOfASmallEuropeanDocument) {
  RadioImage image = Factory("1,3,07,,,");
  image.SetMemoryRecord(1, "001,00145500000,3,0,0,0,0,0,09,0010,09,000600000,1,0,,,,AB,C");
  image.SetMemoryRecord(201, "L0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,");
  image.SetMemoryRecord(2, "002");  // too short to be a channel: not written
  image.SetDtmfRecord(0, "00,12*#,HOME,1");
  image.SetNarrowFlag(7, "1");
  image.SetPacketMenuItem(0, "JA1XYZ");

  std::string expected = Lines({
      "COMMENT",
      "my rig",
      "MEMORY DATA",
      "001\t00145500000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t1\t0\t\t\t\tAB\tC",
      "L0\t00144000000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t\t0\t\t\t\t",
      "CALL DATA",
      "0\t00144000000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t\t0\t\t\t\t",
      "1\t00430000000\t6\t0\t0\t0\t0\t0\t09\t0010\t09\t001600000\t\t0\t\t\t\t",
      "VFO DATA",
      "2\t00144000000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t\t0\t\t\t0\t",
      "3\t00144000000\t3\t0\t0\t0\t0\t0\t09\t0010\t09\t000600000\t\t0\t\t\t\t",
      "7\t00430000000\t6\t0\t0\t0\t0\t0\t09\t0010\t09\t001600000\t\t0\t\t\t0\t",
      "8\t00430000000\t6\t0\t0\t0\t0\t0\t09\t0010\t09\t001600000\t\t0\t\t\t\t",
      "DTMF DATA",
      "00\t12*#\tHOME,1",
      "RADIO MENU",
  });
  // The 46 radio menu items are taken from the factory image, so this expectation follows whatever
  // the factory holds rather than restating it.
  for (int n = 0; n < 46; ++n) expected += image.GetRadioMenuItem(n) + "\r\n";
  // After the menu items come four programmable VFO ranges, then nine narrow flags, one per band;
  // the eighth is "1" because SetNarrowFlag(7, "1") was called above.
  expected += Lines({"2\t00144\t00145", "3\t00144\t00145", "7\t00430\t00439", "8\t00430\t00439"});
  expected += Lines({"0", "0", "0", "0", "0", "0", "0", "1", "0", "APRS MENU"});
  for (int n = 0; n < 45; ++n) expected += image.GetPacketMenuItem(n) + "\r\n";
  expected += Lines({"SSTV MENU", "", "7", "", "7", "", "7"});

  EXPECT_EQ(WriteConfigFile(image, "my rig"), expected);
  // Menu items are written as stored, commas included, so these factory texts must appear
  // unchanged in the expected bytes.
  EXPECT_NE(expected.find("HELLO !!\r\n"), std::string::npos);
  EXPECT_NE(expected.find("RELAY,WIDE\r\n"), std::string::npos);
}

// The market in the type string picks the sections: one file has POSIRAY MENU in place of APRS
// MENU and no AEROLINK MENU, while the wide-band file ends with its AEROLINK items.
TEST(ConfigFileWriter, SectionsFollowTheMarket) {
  const std::string japan = WriteConfigFile(Factory("1,0,01,,,"), "");
  EXPECT_NE(japan.find("\r\nPOSIRAY MENU\r\n"), std::string::npos);
  EXPECT_EQ(japan.find("APRS MENU"), std::string::npos);
  EXPECT_EQ(japan.find("AEROLINK MENU"), std::string::npos);
  const std::string usa = WriteConfigFile(Factory("1,2,0F,1,,1"), "");
  const std::string tail = "AEROLINK MENU\r\nNOCALL\r\nNOCALL\r\n09\r\n";
  ASSERT_GE(usa.size(), tail.size());
  EXPECT_EQ(usa.substr(usa.size() - tail.size()), tail);
  // Wide-band VFOs and all nine programmable VFO ranges are written for a wide-band radio.
  EXPECT_NE(usa.find("\r\n9\t01240000000\t"), std::string::npos);
  EXPECT_NE(usa.find("\r\n9\t00800\t01299\r\n"), std::string::npos);
}

// Fills all memory slots, all ten DTMF slots and one item in each menu, then writes and reads back
// into a fresh factory image of the same type; the comma in the comment must survive the trip.
TEST(ConfigFile, RoundTripReproducesEverySlotAndItem) {
  for (const char* type : {"1,2,0F,1,,1", "1,3,07,,,", "1,0,01,,,", "1,1,03,,,"}) {
    RadioImage image = Factory(type);
    // Only slots up to 200 get the lockout field; the slots above them are written without it.
    for (int i = 1; i <= kLastMemoryIndex; ++i)
      image.SetMemoryRecord(i, MemoryChannelName(i) + ",00145" + std::to_string(100 + i % 900) +
                                   "000,3,1,0,1,0,0,12,0230,14,000600000," + (i <= 200 ? "1" : "") +
                                   ",1,00144000000,3,,N" + std::to_string(i) + ",x");
    for (int d = 0; d < 10; ++d)
      image.SetDtmfRecord(d,
                          "0" + std::to_string(d) + ",0123456789ABCD*#,NAME,X" + std::to_string(d));
    image.SetNarrowFlag(2, "1");
    image.SetRadioMenuItem(10, "HI, ALL");
    image.SetPacketMenuItem(40, "A,B,C");
    image.SetSstvMenuItem(4, "x");

    RadioImage read = Factory(type);
    std::string comment;
    ReadConfigFile(WriteConfigFile(image, "comment, with comma"), read, comment);
    EXPECT_EQ(comment, "comment, with comma");
    if (MarketCode(image) != '3') image.SetNarrowFlag(2, "0");  // only Europe keeps narrow flags
    EXPECT_EQ(read, image) << type;
    // The name was set as "N7,x". It goes out with a tab for its comma and comes back as "N7,x",
    // so a name that holds a comma is kept.
    EXPECT_EQ(read.GetRecordField(RecordKind::Memory, 7, 17), "N7,x");
  }
}

// ---- Texts that read like section headers ---------------------------------------------------

const char* const kHeaderTexts[] = {"MEMORY DATA", "CALL DATA",  "VFO DATA",
                                    "DTMF DATA",   "RADIO MENU", "POSIRAY MENU",
                                    "APRS MENU",   "SSTV MENU",  "AEROLINK MENU"};

// Puts each header text into each menu item it fits and checks that save and reopen keep it as
// item text, not as the start of a new section.
TEST(ConfigFile, AMenuTextThatReadsLikeAHeaderSurvivesSaveAndReopenInEveryMenu) {
  int tried = 0;
  for (const char* type : {"1,2,0F,1,,1", "1,3,07,,,", "1,0,01,,,", "1,1,03,,,"}) {
    for (MenuTable table :
         {MenuTable::Radio, MenuTable::Packet, MenuTable::Sstv, MenuTable::Aerolink}) {
      // The Aerolink items are only in a U.S.A./Canada file.
      if (table == MenuTable::Aerolink && type[2] != '2') continue;
      for (int n = 0; n < RadioImage::MenuItemCount(table); ++n) {
        for (std::string_view header : kHeaderTexts) {
          // Only header texts shorter than the item's width are tried, so no text is cut on the
          // way in.
          if (header.size() >= RadioImage::MenuItemWidth(table, n)) continue;
          RadioImage image = Factory(type);
          image.SetMenuItem(table, n, header);
          RadioImage read = Factory(type);
          std::string comment;
          ReadConfigFile(WriteConfigFile(image, "c"), read, comment);
          EXPECT_EQ(read, image) << type << " table " << static_cast<int>(table) << " item " << n
                                 << " holding " << header;
          ++tried;
        }
      }
    }
  }
  EXPECT_GT(tried, 500);  // every menu has items wide enough for some header
}

// The reader cuts a text that is too long for its item to the item's width. The cut text must then
// survive a second save and reopen unchanged, even though it now reads like a header.
TEST(ConfigFile, AHandWrittenTextLongerThanItsItemIsCutOnceAndThenKept) {
  // The U.S.A./Canada factory file with SSTV item 2 edited to a text one too long for it.
  const RadioImage factory = Factory("1,2,0F,1,,1");
  std::string file = WriteConfigFile(factory, "");
  const std::size_t sstv = file.find("SSTV MENU\r\n");
  ASSERT_NE(sstv, std::string::npos);
  std::size_t item2 = sstv;
  // The first line end found closes the header line, and the next two close items 0 and 1, so
  // item2 ends up at the start of item 2.
  for (int line = 0; line < 3; ++line) item2 = file.find("\r\n", item2) + 2;
  file.replace(item2, file.find("\r\n", item2) - item2, "APRS MENU!");

  RadioImage opened = factory;
  std::string comment;
  ReadConfigFile(file, opened, comment);
  // "APRS MENU!" has ten characters and comes back as the nine-character "APRS MENU", so this item
  // holds nine.
  EXPECT_EQ(opened.GetSstvMenuItem(2), "APRS MENU");
  RadioImage reopened = factory;
  ReadConfigFile(WriteConfigFile(opened, ""), reopened, comment);
  EXPECT_EQ(reopened, opened);
}

// The file has empty data sections and only two radio menu items, yet each header still moves
// reading to its own section, and every item the file omits keeps its factory value.
TEST(ConfigFileReader, FilesNotShapedAsTheWriterMakesThemSwitchSectionAtEveryHeader) {
  // A radio menu cut short by hand: the packet header still starts the packet items.
  RadioImage image = Factory("1,1,03,,,");
  RadioImage expected = image;
  std::string comment;
  ReadConfigFile(Lines({"COMMENT", "", "MEMORY DATA", "CALL DATA", "VFO DATA", "DTMF DATA",
                        "RADIO MENU", "1", "2", "APRS MENU", "N0CALL", "SSTV MENU", "X"}),
                 image, comment);
  expected.SetRadioMenuItem(0, "1");
  expected.SetRadioMenuItem(1, "2");
  expected.SetPacketMenuItem(0, "N0CALL");
  expected.SetSstvMenuItem(0, "X");
  EXPECT_EQ(image, expected);
}

// A comment alone replaces the caller's comment, and an empty MEMORY DATA section leaves the image
// at its factory values.
TEST(ConfigFileReader, OnlyCommentAndMemoryHeaderGivesTheFactoryDocument) {
  RadioImage image = Factory("1,1,03,,,");
  const RadioImage factory = image;
  std::string comment = "old";
  ReadConfigFile("COMMENT\nhello\nMEMORY DATA", image, comment);
  EXPECT_EQ(comment, "hello");
  EXPECT_EQ(image, factory);
}

// Line ends are mixed here: LF alone is taken as a line end, and the final "7" is read even
// without one. The tabs of the DTMF line come back as commas.
TEST(ConfigFileReader, TakesLfAloneAndALastLineWithoutLineEnd) {
  RadioImage image = Factory("1,1,03,,,");
  std::string comment;
  ReadConfigFile("COMMENT\r\nx\r\nDTMF DATA\n05\t123\tNAME\r\nRADIO MENU\n7", image, comment);
  EXPECT_EQ(comment, "x");
  EXPECT_EQ(image.GetDtmfRecord(5), "05,123,NAME");
  EXPECT_EQ(image.GetRadioMenuItem(0), "7");
}

// A Japanese-market image still takes APRS and AEROLINK items when the file has them, and blank
// lines count as items.
TEST(ConfigFileReader, AerolinkAndPacketSectionsAreReadWhateverTheMarket) {
  RadioImage image = Factory("1,0,01,,,");
  std::string comment;
  ReadConfigFile(
      Lines({"COMMENT", "", "APRS MENU", "JA1ABC", "", "5", "AEROLINK MENU", "A1", "B2", "07"}),
      image, comment);
  EXPECT_EQ(image.GetPacketMenuItem(0), "JA1ABC");
  EXPECT_EQ(image.GetPacketMenuItem(2), "5");
  EXPECT_EQ(image.GetAerolinkMenuItem(0), "A1");
  EXPECT_EQ(image.GetAerolinkMenuItem(2), "07");
}

// After the 46 radio items this file gives one VFO range line and then eleven "1" lines, more than
// the nine bands. The range and the flags are read in every market, but only the European image
// keeps the flags; the other image stays at "0".
TEST(ConfigFileReader, EuropeanNarrowFlagsAreIgnoredByOtherMarkets) {
  std::string file = Lines({"COMMENT", "", "RADIO MENU"});
  for (int n = 0; n < 46; ++n) file += "1\r\n";
  file += Lines({"2\t00144\t00146", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  for (const char* type : {"1,3,07,,,", "1,1,03,,,"}) {
    RadioImage image = Factory(type);
    std::string comment;
    ReadConfigFile(file, image, comment);
    EXPECT_EQ(image.GetProgrammableVfoRecord(1), "2,00144,00146");
    for (int band = 0; band < 9; ++band)
      EXPECT_EQ(image.GetNarrowFlag(band), MarketCode(image) == '3' ? "1" : "0") << type << band;
    EXPECT_EQ(image.GetRadioMenuItem(45), "1");
  }
}

// None of these lines names a valid slot, so the image must stay at its factory values. The one
// change is the first six SSTV items, because the SSTV section has only six and "memory data" in
// lower case is not a header.
TEST(ConfigFileReader, MalformedLinesNeverReachAnotherSlot) {
  RadioImage image = Factory("1,2,0F,1,,1");
  const RadioImage factory = image;
  std::string comment;
  const std::string longName(300, 'n');
  ReadConfigFile(Lines({"COMMENT",
                        "",
                        "MEMORY DATA",
                        "0\t00145000000",    // slot 0 is never used
                        "201\t00145000000",  // beyond the channels
                        "X5\t00145000000",   // not a channel name
                        "",                  // empty
                        "L10\t00145000000",  // not an edge name
                        "CALL DATA",
                        "",
                        "VFO DATA",
                        "0\t00145000000",
                        "A\tx",
                        "DTMF DATA",
                        "10\t123",
                        "-1\t123",
                        "x\t1",
                        "SSTV MENU",
                        "1",
                        "2",
                        "3",
                        "4",
                        "5",
                        "6",
                        "7",
                        "8",
                        "memory data"}),
                 image, comment);
  RadioImage expected = factory;
  for (int n = 0; n < 6; ++n) expected.SetSstvMenuItem(n, std::to_string(n + 1));
  EXPECT_EQ(image, expected);

  // Values longer than their slot are cut: a memory record to 99 characters, a DTMF record to 29
  // and radio item 0 to one character. Slot 4 stays empty, so nothing spills into the next slot.
  ReadConfigFile(Lines({"COMMENT", "", "MEMORY DATA", "003\t" + longName, "DTMF DATA",
                        "1\t" + longName, "RADIO MENU", longName}),
                 image, comment);
  EXPECT_EQ(image.GetMemoryRecord(3), ("003," + longName).substr(0, 99));
  EXPECT_EQ(image.GetDtmfRecord(1).size(), 29u);
  EXPECT_EQ(image.GetRadioMenuItem(0), "n");
  EXPECT_EQ(image.GetMemoryRecord(4), "");
}

TEST(ConfigFileReader, AFileOfNothingButLineFeedsIsReadLineByLine) {
  RadioImage image = Factory("1,1,03,,,");
  const RadioImage factory = image;
  std::string comment = "old";
  // Sixty-four million empty lines. The reader must find no header and no comment and so change
  // nothing; the comment is cleared to "".
  const std::string lineFeeds(64 * 1024 * 1024, '\n');
  const long before = PeakMemoryKiB();
  ReadConfigFile(lineFeeds, image, comment);
  // A copy or a view per line would need more than a gigabyte here.
  EXPECT_LT(PeakMemoryKiB() - before, 128 * 1024);
  EXPECT_EQ(comment, "");
  EXPECT_EQ(image, factory);
}

TEST(ConfigFileReader, EmptyOrBinaryInputDoesNoHarm) {
  RadioImage image = Factory("1,1,03,,,");
  const RadioImage factory = image;
  std::string comment = "keep";
  // Input with no lines at all leaves even the caller's comment as it was.
  ReadConfigFile("", image, comment);
  EXPECT_EQ(comment, "keep");
  EXPECT_EQ(image, factory);
  std::string binary;
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131) & 0xFF);
  // Arbitrary bytes only need to be read without harm; nothing about the result is checked.
  ReadConfigFile(binary, image, comment);
  const char withNul[] = "COMMENT\n\nMEMORY DATA\n005\t\0x\n";
  // The record line holds a NUL byte; slot 5 reads as "005,", so the bytes from the NUL on are not
  // stored.
  ReadConfigFile(std::string(withNul, sizeof withNul - 1), image, comment);
  EXPECT_EQ(image.GetMemoryRecord(5), "005,");
}

}  // namespace
}  // namespace orb
