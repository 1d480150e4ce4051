/*
 * Tests the conversion between the radio's answers and the image's record texts, and from those
 * records back to the commands a write sends. Each Assemble function takes the payloads of one or
 * more read answers and returns a record in the image layout; each WriteCommand function takes a
 * record from a RadioImage and returns the command text. The round-trip test checks that
 * assembling a read answer and then building its write command gives back exactly what the radio
 * sent.
 */
#include "transfer/RecordAssembly.h"

#include <gtest/gtest.h>

#include "image/RadioImage.h"
#include "transfer/CommandTables.h"
#include "transfer/WriteCommands.h"

namespace orb {
namespace {

// The receive part of a channel as the radio sends it: fields 1..11, then AM mode and lockout.
constexpr char kReceive145[] = "00145000000,3,0,0,0,0,0,09,0010,09,000600000";

// receive is the "MR 0,0" payload from the channel number on, transmit the "MR 0,1" payload (empty
// or "N" when there is none), and market the character whose value picks the default offset filled
// into an empty offset field.
struct MemoryCase {
  const char* name;
  std::string receive;
  std::string transmit;
  std::string channelName;
  bool edge;
  char market;
  std::string record;
};

// Lets failure output name the case instead of dumping the struct's bytes.
void PrintTo(const MemoryCase& c, std::ostream* os) {
  *os << c.name;
}

class MemoryAssembly : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryAssembly, BuildsTheRecordInTheImageLayout) {
  const MemoryCase& c = GetParam();
  EXPECT_EQ(AssembleMemoryRecord(c.receive, c.transmit, c.channelName, c.edge, c.market), c.record);
}

// k145 is a std::string so the cases can build their texts with operator+ on string literals;
// kNoOffset435 ends in a comma, leaving its offset field empty.
const std::string k145 = kReceive145;
const std::string kNoOffset435 = "00435000000,6,0,0,0,0,0,09,0010,09,";

// Worked defaults: an empty offset at 435 MHz becomes 005000000 for market '1' but 001600000 for
// '3', and at 145 MHz becomes 000600000. A name of eight blanks is stored empty, while blanks
// followed by letters and embedded commas are kept as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryAssembly,
    ::testing::Values(
        // Stored from the channel number on; the radio's AM/lockout order is turned around.
        MemoryCase{"Plain", "005," + k145 + ",1,0", "", "HOME", false, '1',
                   "005," + k145 + ",0,1,,,,HOME"},
        MemoryCase{"Split", "010," + k145 + ",0,1", "00145600000,3", "RPT", false, '1',
                   "010," + k145 + ",1,0,00145600000,3,,RPT"},
        MemoryCase{"EightBlankName", "001," + k145 + ",0,0", "", "        ", false, '1',
                   "001," + k145 + ",0,0,,,,"},
        MemoryCase{"SixBlanksAndLetters", "001," + k145 + ",0,0", "", "      AB", false, '1',
                   "001," + k145 + ",0,0,,,,      AB"},
        MemoryCase{"NameWithComma", "002," + k145 + ",0,0", "", "A,B", false, '1',
                   "002," + k145 + ",0,0,,,,A,B"},
        MemoryCase{"UhfOffsetDefault", "003," + kNoOffset435 + ",0,0", "", "", false, '1',
                   "003," + kNoOffset435 + "005000000,0,0,,,,"},
        MemoryCase{"UhfOffsetEurope", "003," + kNoOffset435 + ",0,0", "", "", false, '3',
                   "003," + kNoOffset435 + "001600000,0,0,,,,"},
        MemoryCase{"VhfOffsetDefault", "004,00145000000,3,0,0,0,0,0,09,0010,09,,0,0", "", "", false,
                   '3', "004," + k145 + ",0,0,,,,"},
        // Edge channels: the radio has no lockout for them; the AM flag must stay in field 13
        // and not slide into the transmit frequency.
        MemoryCase{"EdgeAm", "L0," + k145 + ",1,", "", "", true, '1', "L0," + k145 + ",,1,,,,"},
        MemoryCase{"EdgeSplitNamed", "U3," + k145 + ",0,", "00146000000,3", "TOP", true, '1',
                   "U3," + k145 + ",,0,00146000000,3,,TOP"},
        MemoryCase{"EdgeShortTransmit", "L1," + k145 + ",0,", "N", "", true, '1',
                   "L1," + k145 + ",,0,,,,"}),
    [](const auto& info) { return std::string(info.param.name); });

// The index comes from the last digit of the channel number ("005" gives 5), which only holds for
// these single-digit channels. Each write command must equal the answer byte for byte, so the
// AM/lockout swap is undone on the way out, and the edge channel's empty lockout comes back as the
// trailing ",1,".
TEST(MemoryAssembly, ReadThenWriteSendsAmAndLockoutBackInTheRadiosOrder) {
  RadioImage image;
  for (const std::string& answer : {"005," + k145 + ",1,0", "006," + k145 + ",0,1"}) {
    const int index = answer[2] - '0';
    image.SetMemoryRecord(index, AssembleMemoryRecord(answer, "", "", false, '1'));
    EXPECT_EQ(MemoryWriteCommand(image, index), "MW 0,0," + answer);
  }
  image.SetMemoryRecord(201, AssembleMemoryRecord("L0," + k145 + ",1,", "", "", true, '1'));
  EXPECT_EQ(MemoryWriteCommand(image, 201), "MW 0,0,L0," + k145 + ",1,");
}

// Call and VFO answers carry no lockout, so an empty field is inserted before AM. Market '2' fills
// the empty 435 MHz offset with 005000000, and the powered VFO puts its power value in the last
// field.
TEST(CallAndVfoAssembly, InsertAnEmptyLockoutField) {
  // Call channel: "0," + fields 1..11 + AM; transmit part optional.
  const std::string call = AssembleCallRecord(1, k145 + ",1", "00146000000,3", '1');
  EXPECT_EQ(call, "1," + k145 + ",,1,00146000000,3,");
  EXPECT_EQ(AssembleCallRecord(0, k145 + ",0", "", '1'), "0," + k145 + ",,0,,,");
  EXPECT_EQ(AssembleCallRecord(1, "00435000000,6,0,0,0,0,0,09,0010,09,,0", "", '2'),
            "1,00435000000,6,0,0,0,0,0,09,0010,09,005000000,,0,,,");

  EXPECT_EQ(AssemblePoweredVfoRecord("2," + k145 + ",0", "2"), "2," + k145 + ",,0,,,2");
  EXPECT_EQ(AssembleVfoRecord("1,00118000000,3,0,0,0,0,0,09,0010,09,000000000,1"),
            "1,00118000000,3,0,0,0,0,0,09,0010,09,000000000,,1,,,,");
}

// Too-short input is padded with empty fields but never split or reordered, and a two-field text
// has no AM/lockout pair to swap.
TEST(CallAndVfoAssembly, GarbledAnswersStayWithinTheirText) {
  // Too few fields to place anything: kept as given, never extended past a comma.
  EXPECT_EQ(AssembleVfoRecord("xy"), "xy,,,,,");
  EXPECT_EQ(AssembleCallRecord(0, "", "", '1'), "0,,,,,");
  std::string odd = "a,b";
  SwapLockoutAndAm(odd);
  EXPECT_EQ(odd, "a,b");
}

// An index without a record still yields "DM 04," and "DMN 04,", so a write clears those slots on
// the radio.
TEST(DtmfAssembly, StarAndHashTravelAsEAndF) {
  EXPECT_EQ(DtmfCodeToRadio("12*4#"), "12E4F");
  EXPECT_EQ(AssembleDtmfRecord("03,12E4F", "HOME,QTH"), "03,12*4#,HOME,QTH");
  EXPECT_EQ(AssembleDtmfRecord("00,911", ""), "00,911,");
  RadioImage image;
  image.SetDtmfRecord(3, "03,12*4#,HOME,QTH");
  EXPECT_EQ(DtmfWriteCommand(image, 3), "DM 03,12E4F");
  EXPECT_EQ(DtmfNameWriteCommand(image, 3), "DMN 03,HOME,QTH");
  EXPECT_EQ(DtmfWriteCommand(image, 4), "DM 04,");
  EXPECT_EQ(DtmfNameWriteCommand(image, 4), "DMN 04,");
}

// Edge indexes alternate L and U by pairs, as 201, 202, 203 and 220 show. An empty AM is sent as
// "0". A numbered channel always gets a name command, even an empty one, while an edge channel
// without a name sends none.
TEST(WriteCommands, ChannelsAreAddressedByNumberOrEdgeName) {
  RadioImage image;
  EXPECT_EQ(MemoryWriteCommand(image, 17), "MW 0,0,017");
  EXPECT_EQ(MemoryWriteCommand(image, 201), "MW 0,0,L0");
  EXPECT_EQ(MemoryWriteCommand(image, 202), "MW 0,0,U0");
  EXPECT_EQ(MemoryWriteCommand(image, 220), "MW 0,0,U9");

  image.SetMemoryRecord(9, "009," + k145 + ",1,,00145600000,3,,A,B");
  EXPECT_EQ(MemoryWriteCommand(image, 9), "MW 0,0,009," + k145 + ",0,1");  // empty AM as "0"
  EXPECT_EQ(MemoryTransmitCommand(image, 9), "MW 0,1,009,00145600000,3");
  EXPECT_EQ(MemoryNameCommand(image, 9), "MNA 0,009,A,B");

  image.SetMemoryRecord(10, "010," + k145 + ",0,0,,,,");
  EXPECT_EQ(MemoryTransmitCommand(image, 10), "");
  EXPECT_EQ(MemoryNameCommand(image, 10), "MNA 0,010,");  // clears the radio's name
  image.SetMemoryRecord(203, "L1," + k145 + ",,0,,,,");
  EXPECT_EQ(MemoryNameCommand(image, 203), "");  // an edge without a name sends nothing
}

// An empty command means the write skips that slot: an unset call channel, a VFO without power, or
// a programmable VFO or band limit with empty bounds. Band limit 8 goes out as "PV 9", one above
// its index.
TEST(WriteCommands, CallVfoRangeAndLimitCommands) {
  RadioImage image;
  image.SetCallRecord(0, "0," + k145 + ",,1,00146000000,3,,");
  EXPECT_EQ(CallWriteCommand(image, 0), "CW 0,0," + k145 + ",1");
  EXPECT_EQ(CallTransmitCommand(image, 0), "CW 0,1,00146000000,3");
  EXPECT_EQ(CallWriteCommand(image, 1), "");

  image.SetVfoRecord(1, "2," + k145 + ",,,,,2,");
  EXPECT_EQ(VfoWriteCommand(image, 1), "VW 2," + k145 + ",0");
  EXPECT_EQ(PowerWriteCommand(image, 1), "PC 0,2");
  EXPECT_EQ(PowerWriteCommand(image, 2), "");

  image.SetProgrammableVfoRecord(8, "9,01240,01299");
  EXPECT_EQ(ProgrammableVfoWriteCommand(image, 8), "PV 9,01240,01299");
  image.SetProgrammableVfoRecord(0, "1,,");
  EXPECT_EQ(ProgrammableVfoWriteCommand(image, 0), "");
  image.SetBandLimitRecord(8, "00800,01299");
  EXPECT_EQ(BandLimitWriteCommand(image, 8), "PV 9,00800,01299");
  EXPECT_EQ(BandLimitWriteCommand(image, 0), "");

  image.SetNarrowFlag(2, "1");
  EXPECT_EQ(NarrowWriteCommand(image, 2), "NAR 1,1");
  image.SetNarrowFlag(7, "0");
  EXPECT_EQ(NarrowWriteCommand(image, 7), "NAR 0,0");
}

}  // namespace
}  // namespace orb
