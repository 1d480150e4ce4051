/*
 * Tests the printable listing of a radio image. It covers per-record listing lines, menu listing
 * lines that change with the market, the sections chosen for each market, and the page layout.
 * Factory documents of four markets are built from their type records. LayoutListing cuts sections
 * into pages of at most 60 lines headed by the caption, ListingText joins pages into text, and
 * BuildListing runs the whole path from image to pages.
 */
#include "listing/Listing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "image/FactoryDefaults.h"
#include "listing/ListingLines.h"

namespace orb {
namespace {

// These are the type records of the four markets; their second fields give the market codes '2',
// '3', '0' and '1'.
constexpr const char* kUsa = "1,2,0F,1,,1";
constexpr const char* kEurope = "1,3,07,,,";
constexpr const char* kJapan = "1,0,01,,,";
constexpr const char* kGeneral = "1,1,03,,,";

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool AnyStartsWith(const std::vector<std::string>& lines, const std::string& head) {
  // rfind with start position 0 can only match at the beginning, so it serves as a starts-with
  // test.
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(head, 0) == 0; });
}

// Index of the first line starting with `head`; -1 when there is none.
long IndexOf(const std::vector<std::string>& lines, const std::string& head) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(head, 0) == 0) return static_cast<long>(i);
  return -1;
}

struct ChannelLineCase {
  const char* name;
  const char* type;
  RecordKind kind;
  int slot;
  std::string record;
  std::string line;
};

// Gives gtest the case name to print instead of a byte dump of the struct.
void PrintTo(const ChannelLineCase& c, std::ostream* os) {
  *os << c.name;
}

class ChannelListingLine : public testing::TestWithParam<ChannelLineCase> {};

TEST_P(ChannelListingLine, ShowsTheRecordsFieldsInOrder) {
  const ChannelLineCase& c = GetParam();
  RadioImage image = FactoryDocument(c.type);
  // Narrow flag 1 is set in every case so that the two VFO slot 1 cases show the flag printed as
  // "Narrow" for Europe and ignored for the general market.
  image.SetNarrowFlag(1, "1");
  image.SetRecord(c.kind, c.slot, c.record);
  std::string line;
  if (c.kind == RecordKind::Memory) line = MemoryListingLine(image, c.slot);
  if (c.kind == RecordKind::Vfo) line = VfoListingLine(image, c.slot);
  if (c.kind == RecordKind::Call) line = CallListingLine(image, c.slot);
  if (c.kind == RecordKind::Dtmf) line = DtmfListingLine(image, c.slot);
  // A kind with no listing function here leaves the line empty.
  EXPECT_EQ(line, c.line);
}

// A transmit frequency in field 14, with its own step code, replaces the Offset text. 00433012500
// prints with four decimals, 433.0125MHz, while round frequencies print three. VFO and call lines
// start with a band caption chosen by market, "440MHz" for the USA and "430MHz" for Japan. An
// empty memory slot, or a DTMF record without a code, yields an empty line.
INSTANTIATE_TEST_SUITE_P(
    Listing, ChannelListingLine,
    testing::Values(
        // Tone, CTCSS and DCS all on print in that order.
        ChannelLineCase{"EverythingOn", kGeneral, RecordKind::Memory, 5,
                        "005,00145000000,3,1,1,1,1,1,09,0010,13,000600000,1,1,,,,Club",
                        "005 145.000MHz 12.5kHz + R T:88.5Hz CT:100.0Hz DCS:023 Offset:0.60MHz "
                        "Name:Club AM *"},
        ChannelLineCase{"SplitHasNoOffset", kGeneral, RecordKind::Memory, 6,
                        "006,00145000000,3,1,0,0,0,0,09,0010,09,000600000,0,0,00435000000,6,,X",
                        "006 145.000MHz 12.5kHz + TX:435.000MHz 25kHz Name:X"},
        ChannelLineCase{"MinusSevenSixHasNoOffset", kEurope, RecordKind::Memory, 7,
                        "007,00433000000,6,3,0,0,0,0,09,0010,09,007600000,0,0,,,,",
                        "007 433.000MHz 25kHz -7.6"},
        ChannelLineCase{"MinusShiftWithOffset", kGeneral, RecordKind::Memory, 8,
                        "008,00433012500,1,2,0,0,0,0,09,1040,09,005000000,0,0,,,,A,B",
                        "008 433.0125MHz 6.25kHz - Offset:5.00MHz Name:A,B"},
        ChannelLineCase{"EdgeChannel", kGeneral, RecordKind::Memory, 201,
                        "L0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
                        "L0 144.000MHz 12.5kHz"},
        ChannelLineCase{"EmptyMemorySlot", kGeneral, RecordKind::Memory, 9, "", ""},
        ChannelLineCase{"Vfo220", kUsa, RecordKind::Vfo, 3,
                        "4,00220000000,0,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
                        "220MHz 220.000MHz 5kHz"},
        ChannelLineCase{"VfoPowerAndAm", kGeneral, RecordKind::Vfo, 1,
                        "2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,1,,,0,",
                        "144MHz 144.000MHz 12.5kHz RF:High AM"},
        ChannelLineCase{"VfoEconomyLow", kUsa, RecordKind::Vfo, 6,
                        "7,00440000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,3,",
                        "440MHz 440.000MHz 25kHz RF:EL"},
        ChannelLineCase{"VfoNarrowInEurope", kEurope, RecordKind::Vfo, 1,
                        "2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,2,",
                        "144MHz 144.000MHz 12.5kHz RF:Low Narrow"},
        ChannelLineCase{"NarrowFlagIgnoredOutsideEurope", kGeneral, RecordKind::Vfo, 1,
                        "2,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,1,",
                        "144MHz 144.000MHz 12.5kHz RF:Mid"},
        ChannelLineCase{"Call440", kUsa, RecordKind::Call, 1,
                        "1,00446000000,3,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
                        "440MHz 446.000MHz 12.5kHz"},
        ChannelLineCase{"Call430", kJapan, RecordKind::Call, 1,
                        "1,00433000000,3,0,0,0,0,0,09,0010,09,005000000,,0,,,,",
                        "430MHz 433.000MHz 12.5kHz"},
        ChannelLineCase{"Call144", kJapan, RecordKind::Call, 0,
                        "0,00145000000,3,0,0,0,0,0,09,0010,09,000600000,,0,,,,",
                        "144MHz 145.000MHz 12.5kHz"},
        ChannelLineCase{"DtmfWithName", kGeneral, RecordKind::Dtmf, 3, "03,12*#AB,Home,2",
                        "03 12*#AB Name:Home,2"},
        ChannelLineCase{"DtmfWithoutName", kGeneral, RecordKind::Dtmf, 4, "04,9,", "04 9"},
        ChannelLineCase{"DtmfWithoutCode", kGeneral, RecordKind::Dtmf, 5, "05,,Name", ""}),
    [](const testing::TestParamInfo<ChannelLineCase>& info) {
      // Each case name becomes the test name suffix, which gtest requires to consist of letters,
      // digits and underscores.
      return std::string(info.param.name);
    });

TEST(RadioMenuListing, LinesFollowTheItemsAndTheMarket) {
  RadioImage image = FactoryDocument(kGeneral);
  // Each item value set here pairs with an expected line in the checks that follow.
  image.SetRadioMenuItem(5, "2");
  image.SetRadioMenuItem(26, "24");
  image.SetRadioMenuItem(33, "00");
  image.SetRadioMenuItem(36, "35");
  image.SetRadioMenuItem(39, "0");
  image.SetRadioMenuItem(42, "4");
  image.SetRadioMenuItem(20, "7");  // outside its list: the label alone
  image.SetRadioMenuItem(6, "3");
  image.SetProgrammableVfoRecord(6, "7,00430,00439");
  std::vector<std::string> lines = RadioMenuListingLines(image);
  for (const char* line : {"All Lock : ON", "Time zone : UTC", "PF1 : POWER SWITCH", "PF4 : POS",
                           "Auto PM store  : OFF", "Visual scan : Mode 4 (181ch)",
                           "S-meter squelch hang time : ", "Beep volume : Level 3",
                           "440MHz Program VFO : 430MHz - 439MHz"})
    EXPECT_TRUE(Contains(lines, line)) << line;
  // The Key beep line must come directly before the Beep volume line.
  EXPECT_EQ(IndexOf(lines, "Key beep : ") + 1, IndexOf(lines, "Beep volume : Level 3"));
  // None of these lines are printed for the general market's factory document.
  for (const char* head : {"Voice : ", "Language : ", "Automatic Repeater Offset : ",
                           "Repeater Tx hold : ", "Remote control code : "})
    EXPECT_FALSE(AnyStartsWith(lines, head)) << head;

  // Setting the voice flag to "1" makes the Voice line appear, with item 8 value "3" printed as
  // "APRS Only".
  image.SetVoiceFlag("1");
  image.SetRadioMenuItem(8, "3");
  image.SetRadioMenuItem(45, "5");
  lines = RadioMenuListingLines(image);
  EXPECT_TRUE(Contains(lines, "Voice : APRS Only"));
  EXPECT_TRUE(Contains(lines, "Voice volume : Level 5"));
}

// Japan gets Language and Automatic Repeater Offset lines and a 430MHz program VFO. The USA gets
// repeater hold and remote control lines and the 118MHz and 1200MHz program VFOs, but no Language
// line.
TEST(RadioMenuListing, MarketLinesAppearOnlyWhereTheyApply) {
  const RadioImage japan = FactoryDocument(kJapan);
  std::vector<std::string> lines = RadioMenuListingLines(japan);
  EXPECT_TRUE(AnyStartsWith(lines, "Language : "));
  EXPECT_TRUE(AnyStartsWith(lines, "Automatic Repeater Offset : "));
  EXPECT_FALSE(AnyStartsWith(lines, "Remote control code : "));
  EXPECT_TRUE(AnyStartsWith(lines, "430MHz Program VFO : "));

  const RadioImage usa = FactoryDocument(kUsa);
  lines = RadioMenuListingLines(usa);
  EXPECT_FALSE(AnyStartsWith(lines, "Language : "));
  EXPECT_TRUE(AnyStartsWith(lines, "Repeater Tx hold : "));
  EXPECT_TRUE(AnyStartsWith(lines, "Remote control code : "));
  EXPECT_TRUE(AnyStartsWith(lines, "Remote control answer back : "));
  EXPECT_TRUE(AnyStartsWith(lines, "118MHz Program VFO : "));
  EXPECT_TRUE(AnyStartsWith(lines, "1200MHz Program VFO : "));
}

TEST(PacketMenuListing, PosirayAndAprsFlavours) {
  RadioImage japan = FactoryDocument(kJapan);
  // For the Japanese market the packet menu takes its POSIRAY form: icon "0,E" prints as
  // "Restrant", and item 43 "3" marks message 3 with "[Use]".
  japan.SetPacketMenuItem(7, "0,E");
  japan.SetPacketMenuItem(43, "3");
  japan.SetPacketMenuItem(12, "QRV");
  std::vector<std::string> lines = PacketMenuListingLines(japan);
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(AnyStartsWith(lines, "Message " + std::to_string(n) + " : ")) << n;
  EXPECT_TRUE(Contains(lines, "Message 3 : QRV [Use]"));
  EXPECT_TRUE(Contains(lines, "Icon : Restrant"));
  EXPECT_TRUE(AnyStartsWith(lines, "TNC POSIRAY : "));
  EXPECT_TRUE(AnyStartsWith(lines, "Myalias : "));
  EXPECT_TRUE(AnyStartsWith(lines, "POSIRAY Beep : "));
  // Lines of the APRS form are absent from the POSIRAY form; the path line, checked next, appears
  // in both.
  for (const char* head :
       {"Status text", "APRS Beep", "Position comment", "UIDIGI", "Packet speed", "Reply messege"})
    EXPECT_FALSE(AnyStartsWith(lines, head)) << head;
  EXPECT_TRUE(AnyStartsWith(lines, "Packet path : "));

  RadioImage usa = FactoryDocument(kUsa);
  // In the APRS form an icon starting "1," prints "Free" followed by the two symbol characters,
  // while "0,7" selects a named icon, "Car".
  usa.SetPacketMenuItem(7, "1,/>");
  usa.SetPacketMenuItem(28, "14");
  usa.SetPacketMenuItem(32, "0000");
  lines = PacketMenuListingLines(usa);
  EXPECT_TRUE(Contains(lines, "Icon : Free />"));
  EXPECT_TRUE(Contains(lines, "Position comment : EMERGENCY!"));
  EXPECT_TRUE(Contains(lines, "Position limit : OFF"));
  EXPECT_TRUE(AnyStartsWith(lines, "Status text 5 : "));
  EXPECT_FALSE(AnyStartsWith(lines, "Myalias"));
  EXPECT_FALSE(AnyStartsWith(lines, "Grupe"));
  usa.SetPacketMenuItem(7, "0,7");
  EXPECT_TRUE(Contains(PacketMenuListingLines(usa), "Icon : Car"));
}

TEST(PacketMenuListing, PositionsByMarketAndFormat) {
  // As the expectations show, the string holds two degree digits, five minute digits in
  // thousandths, a north/south digit, three degree digits, five minute digits and an east/west
  // digit. A 1 in a flag position gives S or W.
  const std::string north = "35391230139456780";
  const std::string south = "35391231139456781";
  EXPECT_EQ(ListingPositionText(north, '2', false), "35 39.12N, 139 45.67E");
  EXPECT_EQ(ListingPositionText(south, '1', true), "35 39.12S, 139 45.67W");
  // Market '0' prints three minute decimals when the flag is true, and minutes and seconds when it
  // is false: 39.123 minutes gives 0.123 × 60 = 7.38 seconds, printed as 07.4.
  EXPECT_EQ(ListingPositionText(north, '0', true), "35 39.123N, 139 45.678E");
  EXPECT_EQ(ListingPositionText(north, '0', false), "35 39 07.4N, 139 45 40.7E");
  // 00999 thousandths is 0.999 minutes, or 59.94 seconds, printed 59.9 without rounding up into
  // the next minute.
  EXPECT_EQ(ListingPositionText("05009990000000000", '0', false), "05 00 59.9N, 000 00 00.0E");
  EXPECT_EQ(ListingPositionText("", '2', false), "");

  RadioImage usa = FactoryDocument(kUsa);
  usa.SetPacketMenuItem(15, north);
  usa.SetPacketMenuItem(20, "HOME");
  // With item 44 at "1", position 1 is marked "[Use]". Position 2 is left empty and prints its
  // label alone.
  usa.SetPacketMenuItem(44, "1");
  usa.SetPacketMenuItem(16, "");
  usa.SetPacketMenuItem(21, "");
  const std::vector<std::string> lines = PacketMenuListingLines(usa);
  EXPECT_TRUE(Contains(lines, "Position 1 : 35 39.12N, 139 45.67E Name:HOME [Use]"));
  EXPECT_TRUE(Contains(lines, "Position 2 : "));
}

// SSTV item 1 "7" names the colour White, item 3 "9" gives an empty colour text, and Aerolink item
// 2 "09" prints the same caption as ToneCaption(9).
TEST(SstvAndAerolinkListing, ColoursAndTone) {
  RadioImage image = FactoryDocument(kUsa);
  image.SetSstvMenuItem(0, "AB1CD");
  image.SetSstvMenuItem(1, "7");
  image.SetSstvMenuItem(3, "9");
  image.SetAerolinkMenuItem(2, "09");
  const std::vector<std::string> sstv = SstvMenuListingLines(image);
  EXPECT_TRUE(Contains(sstv, "My call sign : AB1CD"));
  EXPECT_TRUE(Contains(sstv, "My call sign color : White"));
  EXPECT_TRUE(Contains(sstv, "Message color : "));
  EXPECT_TRUE(Contains(AerolinkMenuListingLines(image), "Tone frequency : 88.5Hz"));
}

std::vector<std::string> Headings(const std::vector<ListingSection>& sections) {
  std::vector<std::string> headings;
  for (const ListingSection& s : sections) headings.push_back(s.heading);
  return headings;
}

// Japan lists a POSIRAY menu and no Aerolink menu. The USA lists an APRS menu and ends with
// Aerolink. Europe ends with SSTV.
TEST(ListingSections, OrderAndFlavourFollowTheMarket) {
  EXPECT_EQ(Headings(ListingSections(FactoryDocument(kJapan))),
            (std::vector<std::string>{"Memory Channel", "VFO", "CALL Channel", "DTMF Memory",
                                      "Radio Menu", "POSIRAY Menu", "SSTV Menu"}));
  EXPECT_EQ(Headings(ListingSections(FactoryDocument(kUsa))),
            (std::vector<std::string>{"Memory Channel", "VFO", "CALL Channel", "DTMF Memory",
                                      "Radio Menu", "APRS Menu", "SSTV Menu", "Aerolink Menu"}));
  EXPECT_EQ(Headings(ListingSections(FactoryDocument(kEurope))).back(), "SSTV Menu");
}

// Sections "A", "B", ... with the given numbers of entry lines "A1", "A2", ...
std::vector<ListingSection> Sections(std::initializer_list<int> counts) {
  std::vector<ListingSection> sections;
  char heading = 'A';
  for (int count : counts) {
    ListingSection s{std::string(1, heading), {}};
    // Entries are named after their heading; for example, the second entry of section "B" is "B2".
    for (int i = 1; i <= count; ++i) s.lines.push_back(s.heading + std::to_string(i));
    sections.push_back(std::move(s));
    ++heading;
  }
  return sections;
}

// Line number of `text` on page `page`, or -1.
int LineOf(const std::vector<ListingPage>& pages, std::size_t page, const std::string& text) {
  // A page past the end counts as not found instead of being indexed out of range.
  if (page >= pages.size()) return -1;
  const auto it = std::find(pages[page].begin(), pages[page].end(), text);
  return it == pages[page].end() ? -1 : static_cast<int>(it - pages[page].begin());
}

TEST(ListingLayout, CommentBlockMovesTheFirstHeading) {
  // Each page starts with the caption and a blank line, followed by each section's heading and
  // entries, with a blank line between sections.
  const auto plain = LayoutListing("CAP", "", Sections({1, 1}));
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0], (ListingPage{"CAP", "", "A", "A1", "", "B", "B1"}));

  // A non-empty comment gets a "Comment" heading, its text and a blank line before the first
  // section, which moves down by three lines.
  const auto commented = LayoutListing("CAP", "Field day", Sections({1}));
  EXPECT_EQ(commented[0], (ListingPage{"CAP", "", "Comment", "Field day", "", "A", "A1"}));
}

TEST(ListingLayout, EntriesBreakAfterLine59AndContinueOnLine2) {
  const auto pages = LayoutListing("CAP", "", Sections({120}));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(LineOf(pages, 0, "A57"), 59);
  EXPECT_EQ(pages[0].size(), 60u);
  EXPECT_EQ(pages[1][0], "CAP");
  EXPECT_EQ(pages[1][1], "");
  EXPECT_EQ(LineOf(pages, 1, "A58"), 2);
  EXPECT_EQ(LineOf(pages, 1, "A115"), 59);
  EXPECT_EQ(LineOf(pages, 2, "A116"), 2);
  EXPECT_EQ(pages[2].size(), 7u);
}

TEST(ListingLayout, AHeadingBelowLine58MovesToTheNextPage) {
  // 55 entries end on line 57: the next free line is 58, so "B" starts page 2 on line 2.
  auto pages = LayoutListing("CAP", "", Sections({55, 2}));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), 58u);
  EXPECT_EQ(LineOf(pages, 1, "B"), 2);
  EXPECT_EQ(LineOf(pages, 1, "B1"), 3);

  // 54 entries end on line 56: "B" still fits on line 58, its first entry on 59, the second
  // entry goes to page 2.
  pages = LayoutListing("CAP", "", Sections({54, 2}));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(LineOf(pages, 0, "B"), 58);
  EXPECT_EQ(LineOf(pages, 0, "B1"), 59);
  EXPECT_EQ(LineOf(pages, 1, "B2"), 2);
}

TEST(ListingLayout, PlainTextSeparatesPagesByAFormFeedLine) {
  const auto pages = LayoutListing("CAP", "", Sections({58}));
  ASSERT_EQ(pages.size(), 2u);
  const std::string text = ListingText(pages);
  // The first ten characters are the caption, the blank line, the heading and A1, each ended by a
  // newline.
  EXPECT_EQ(text.substr(0, 10), "CAP\n\nA\nA1\n");
  // A line holding only a form feed comes between pages. The text ends after the last line, with
  // no form feed after it.
  EXPECT_NE(text.find("A57\n\f\nCAP\n\nA58\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 4), "A58\n");
}

TEST(Listing, AFullDocumentFillsPagesOfSixtyLinesWithTheCaptionOnTop) {
  RadioImage image = FactoryDocument(kUsa);
  // Every memory slot is filled, so the memory section alone spreads over several pages.
  for (int slot = 1; slot <= kLastMemoryIndex; ++slot)
    image.SetMemoryRecord(slot, MemoryChannelName(slot) +
                                    ",00146520000,3,1,0,1,0,0,12,0010,09,000600000,0,0,,,,N" +
                                    std::to_string(slot));
  // The type record is switched after filling, so the listing uses Europe's sections and character
  // set.
  image.SetMarketTypeRecord(kEurope);
  image.SetMemoryRecord(1, "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,Caf\xE9");
  const auto pages = BuildListing(image, "ORB-Q480 [Untitled]",
                                  "Gr\xFC\xDF"
                                  "e");
  ASSERT_GE(pages.size(), 5u);
  for (const ListingPage& page : pages) {
    EXPECT_LE(page.size(), 60u);
    EXPECT_EQ(page[0], "ORB-Q480 [Untitled]");
  }
  // Record bytes of the market's character set come out as UTF-8.
  EXPECT_EQ(pages[0][3], "Gr\u00FC\u00DFe");
  EXPECT_EQ(pages[0][6], "001 145.000MHz 12.5kHz Name:Caf\u00E9");
  // The final line comes from the SSTV menu, which is Europe's last section.
  EXPECT_EQ(pages.back().back(), "RSV color : White");
}

}  // namespace
}  // namespace orb
