/*
 * Checks the write sequence by driving it against the simulated radio with the harness's Drive,
 * then reading the recorded commands, delays and progress positions. WriteTo builds a
 * WriteSequence from a document and a transfer mode and runs it to its end. FirstWith and
 * CountWith find commands by prefix, so the tests can check relative order and counts without
 * fixing every index. The cases cover a full write per market, the order of phases, the form of
 * each channel's commands, mode filtering, narrow flags, carriage returns in stored text,
 * refusals, the beacon retry and progress.
 */
#include "transfer/WriteSequence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/transfer/SequenceHarness.h"
#include "sim/DemoDocument.h"

namespace orb::test {
namespace {

// Every write opens with these eleven commands; a refused write stops after the first nine, and
// the phase-order test counts its indices from 11.
const std::vector<std::string> kWritePrologue = {"TC 1",  "AI 0",  "BCN", "ID",   "REP 0", "RC 0",
                                                 "VSC 0", "TNC 0", "TYD", "DL 1", "BCN 0"};

// When the text is shorter than the prefix, compare sees fewer characters and returns nonzero; an
// empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Index of the first command starting with `prefix`, or -1.
long FirstWith(const std::vector<std::string>& commands, const std::string& prefix) {
  // Returns long rather than size_t so that -1 can mean no match.
  for (std::size_t i = 0; i < commands.size(); ++i)
    if (StartsWith(commands[i], prefix)) return static_cast<long>(i);
  return -1;
}

// Used where a command must appear an exact number of times, such as each channel's single "MW
// 0,0," line.
long CountWith(const std::vector<std::string>& commands, const std::string& prefix) {
  return std::count_if(commands.begin(), commands.end(),
                       [&](const std::string& c) { return StartsWith(c, prefix); });
}

// The sequence lives only for this call; Drive ends it with Finish or Fail, turning a pending Wait
// into a Timeout failure.
Exchange WriteTo(const RadioImage& document, SimulatedRadio& radio, TransferMode mode) {
  WriteSequence write(document, mode);
  return Drive(write, radio);
}

// ---- A whole write -------------------------------------------------------------------------

class WriteContents : public ::testing::TestWithParam<const char*> {};

TEST_P(WriteContents, FullWriteLeavesTheRadioHoldingTheDocument) {
  const RadioImage document = DemoDocument(GetParam());
  SimulatedRadio radio({.typeString = GetParam(), .voice = "1"});
  const Exchange run = WriteTo(document, radio, TransferMode::All);
  // ASSERT, not EXPECT: the slices below take the first 11 and last 2 commands and need a run that
  // went all the way through.
  ASSERT_EQ(run.end.kind, TransferAction::Kind::Finish);
  EXPECT_EQ(std::vector<std::string>(run.commands.begin(), run.commands.begin() + 11),
            kWritePrologue);
  EXPECT_EQ(std::vector<std::string>(run.commands.end() - 2, run.commands.end()),
            (std::vector<std::string>{"VMC 0,0", "VMC 1,0"}));
  ExpectSameRadioContents(document, radio.Memory());
}

// MarketTestName gives each instance a readable name such as Usa or EuropeWideBand instead of an
// index.
INSTANTIATE_TEST_SUITE_P(EveryMarket, WriteContents,
                         ::testing::Values(kUsaType, kEuropeType, kEuropeWideType, kJapanType,
                                           kGeneralType),
                         MarketTestName);

TEST(WriteSequence, PhasesComeInOrderAndMenuItemsInTableOrder) {
  const RadioImage document = DemoDocument(kUsaType);
  SimulatedRadio radio({.typeString = kUsaType});
  const std::vector<std::string> c = WriteTo(document, radio, TransferMode::All).commands;
  // Band limits from band 9 down to 1 come before the first memory channel.
  const long firstMemory = FirstWith(c, "MW 0,0,001");
  // 11 prologue commands plus 9 band limits puts the first memory channel at index 20.
  ASSERT_EQ(firstMemory, 11 + 9);
  for (int i = 0; i < 9; ++i)
    EXPECT_TRUE(
        StartsWith(c[static_cast<std::size_t>(11 + i)], "PV " + std::to_string(9 - i) + ","))
        << c[static_cast<std::size_t>(11 + i)];
  // Programmable VFO ranges from band 9 down to 1 right after the VFOs.
  const long lastVfo = FirstWith(c, "VW 9,");
  ASSERT_GT(lastVfo, firstMemory);
  for (int i = 0; i < 9; ++i)
    EXPECT_TRUE(StartsWith(c[static_cast<std::size_t>(lastVfo + 1 + i)],
                           "PV " + std::to_string(9 - i) + ","));
  // A PC command follows the VFOs of bands 2 and 7 directly, with the values the demo document
  // holds.
  EXPECT_EQ(c[static_cast<std::size_t>(FirstWith(c, "VW 2,") + 1)], "PC 0,2");
  EXPECT_EQ(c[static_cast<std::size_t>(FirstWith(c, "VW 7,") + 1)], "PC 1,1");
  // The menu opens with band control and dual band, then radio item 3.
  const long menu = FirstWith(c, "BC ");
  EXPECT_EQ(c[static_cast<std::size_t>(menu)], "BC 0,1");
  EXPECT_EQ(c[static_cast<std::size_t>(menu + 1)], "DL 0");
  EXPECT_EQ(c[static_cast<std::size_t>(menu + 2)], "MUTE 1");
  // Counted from the end: the last two commands are the VMC pair, so these are the fifth and third
  // from last.
  EXPECT_EQ(c[c.size() - 5], "SCC N0CALL-7");
  EXPECT_EQ(c[c.size() - 3], "SKTN 09");
}

TEST(WriteSequence, ChannelsAreSentInTheirOwnForms) {
  RadioImage document = SimulatedRadio({.typeString = kGeneralType}).FactoryMemory();
  const std::string rx = "00145000000,3,0,0,0,0,0,09,0010,09,000600000";
  // Channel 16 has a split transmit part and a name, so it takes three commands; 17 is left empty
  // and takes one.
  document.SetMemoryRecord(16, "016," + rx + ",0,0,00145600000,3,,RPT");
  document.SetMemoryRecord(18, "018," + rx + ",1,0,,,,");
  document.SetMemoryRecord(201, "L0," + rx + ",,0,,,,");
  document.SetMemoryRecord(202, "U0," + rx + ",,1,,,,TOP");
  SimulatedRadio radio({.typeString = kGeneralType});
  const std::vector<std::string> c = WriteTo(document, radio, TransferMode::Memory).commands;

  const long at16 = FirstWith(c, "MW 0,0,016");
  ASSERT_GE(at16, 0);
  // The two fields after the receive part are sent in the opposite order: 018's "1,0" goes out as
  // "0,1". Channel 18 still gets an MNA with an empty name.
  const std::vector<std::string> expected = {"MW 0,0,016," + rx + ",0,0",
                                             "MW 0,1,016,00145600000,3",
                                             "MNA 0,016,RPT",
                                             "MW 0,0,017",  // empty: nothing else for it
                                             "MW 0,0,018," + rx + ",0,1",
                                             "MNA 0,018,",
                                             "MW 0,0,019"};
  EXPECT_EQ(std::vector<std::string>(c.begin() + at16, c.begin() + at16 + 7), expected);

  const long atL0 = FirstWith(c, "MW 0,0,L0");
  // The edge channel L0, with no name, gets no MNA; U0 with "TOP" gets one right after its MW.
  EXPECT_EQ(c[static_cast<std::size_t>(atL0)], "MW 0,0,L0," + rx + ",0,");
  EXPECT_EQ(c[static_cast<std::size_t>(atL0 + 1)], "MW 0,0,U0," + rx + ",1,");
  EXPECT_EQ(c[static_cast<std::size_t>(atL0 + 2)], "MNA 0,U0,TOP");
  // ChannelText covers 1..220, the 200 numbered channels and the 20 edges; the split "MW 0,1,"
  // lines do not match this prefix.
  for (int i = 1; i <= 220; ++i) EXPECT_EQ(CountWith(c, "MW 0,0," + ChannelText(i)), 1) << i;
}

struct ModeCase {
  TransferMode mode;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

TEST(WriteSequence, ModesSendOnlyTheirPart) {
  const RadioImage document = DemoDocument(kGeneralType);
  // Memory mode sends channel, VFO and DTMF commands and no menu commands; Menu mode the reverse.
  // "DL 0" differs from the prologue's "DL 1", so it can only come from the menu.
  const ModeCase cases[] = {
      {TransferMode::Memory, {"PV ", "MW ", "CW ", "VW ", "DM "}, {"MUTE", "BC ", "MYC"}},
      {TransferMode::Menu,
       {"BC ", "DL 0", "MUTE", "MYC", "RSC"},
       {"PV ", "MW ", "CW ", "VW ", "DM "}},
  };
  for (const ModeCase& m : cases) {
    SimulatedRadio radio({.typeString = kGeneralType});
    const std::vector<std::string> c = WriteTo(document, radio, m.mode).commands;
    for (const std::string& p : m.present) EXPECT_GE(FirstWith(c, p), 0) << p;
    for (const std::string& p : m.absent) EXPECT_EQ(FirstWith(c, p), -1) << p;
    if (m.mode == TransferMode::Memory) {
      // A memory-only write ends with the last DTMF name and then the VMC pair.
      EXPECT_EQ(std::vector<std::string>(c.end() - 3, c.end()),
                (std::vector<std::string>{"DMN 09,MEM9", "VMC 0,0", "VMC 1,0"}));
    }
  }
}

TEST(WriteSequence, NarrowFlagsOfEveryBandOrOnlyTheFourOfARadioWithoutWideBand) {
  struct Case {
    const char* type;
    std::vector<std::string> selections;  // the RBN commands after the first "BC 0,0"
  };
  // Each list has two more selections than there are NAR commands (see the count below), so the
  // wide-band radio gets 11 - 2 = 9 flags and the other 6 - 2 = 4.
  const Case cases[] = {
      {kEuropeWideType,
       {"RBN 2", "RBN 7", "RBN 1", "RBN 4", "RBN 6", "RBN 8", "RBN 2", "RBN 5", "RBN 9", "RBN 3",
        "RBN 7"}},
      {kEuropeType, {"RBN 2", "RBN 7", "RBN 8", "RBN 2", "RBN 3", "RBN 7"}},
  };
  for (const Case& k : cases) {
    RadioImage document = DemoDocument(k.type);
    SimulatedRadio radio({.typeString = k.type});
    const Exchange run = WriteTo(document, radio, TransferMode::Memory);
    std::vector<std::string> selections;
    for (std::size_t i = 0; i < run.commands.size(); ++i) {
      const std::string& c = run.commands[i];
      if (StartsWith(c, "RBN ")) selections.push_back(c);
      // Every flag follows its band selection after the settle time.
      if (StartsWith(c, "NAR ")) {
        // Each flag is sent 75 ms after the command before it, and that command must be a band
        // selection.
        EXPECT_EQ(run.delays[i], 75);
        EXPECT_TRUE(StartsWith(run.commands[i - 1], "RBN "));
      }
    }
    EXPECT_EQ(selections, k.selections) << k.type;
    EXPECT_EQ(CountWith(run.commands, "NAR "), static_cast<long>(k.selections.size()) - 2);
    for (int band = 0; band < kBandCount; ++band)
      EXPECT_EQ(radio.Memory().GetNarrowFlag(band), document.GetNarrowFlag(band)) << band;
  }
}

TEST(WriteSequence, ACarriageReturnInTheDocumentNeverSplitsACommand) {
  // A .480 file keeps a lone carriage return inside a line; sent as it is, the rest of the text
  // would reach the radio as a command of its own.
  RadioImage document = SimulatedRadio({.typeString = kGeneralType}).FactoryMemory();
  const std::string rx = "00145000000,3,0,0,0,0,0,09,0010,09,000600000";
  // The expected "ABMW 0,0,001" shows that the carriage return is removed and the rest stays in
  // the same MNA command; the menu text and DTMF name are checked the same way.
  document.SetMemoryRecord(5, "005," + rx + ",0,0,,,,AB\rMW 0,0,001");
  document.SetRadioMenuItem(10, "HI\rDL 0");
  document.SetDtmfRecord(2, "02,12,X\rY");
  SimulatedRadio radio({.typeString = kGeneralType});
  const std::vector<std::string> c = WriteTo(document, radio, TransferMode::All).commands;
  for (const std::string& command : c) EXPECT_EQ(command.find('\r'), std::string::npos) << command;
  for (const char* joined : {"MNA 0,005,ABMW 0,0,001", "MES HIDL 0", "DMN 02,XY"})
    EXPECT_NE(std::find(c.begin(), c.end(), joined), c.end()) << joined;
}

// ---- Refusals ------------------------------------------------------------------------------

TEST(WriteSequence, ARadioOfAnotherMarketGetsNothingWritten) {
  // A European document against a USA radio: the run fails after the first nine prologue commands,
  // through "TYD", and the radio's memory is unchanged.
  const RadioImage document = DemoDocument(kEuropeType);
  SimulatedRadio radio({.typeString = kUsaType});
  const RadioImage before = radio.Memory();
  const Exchange run = WriteTo(document, radio, TransferMode::All);
  EXPECT_EQ(run.end.kind, TransferAction::Kind::Fail);
  EXPECT_EQ(run.end.message, "The radio is invalid.\nPlease check and try again.");
  EXPECT_EQ(run.commands,
            std::vector<std::string>(kWritePrologue.begin(), kWritePrologue.begin() + 9));
  EXPECT_TRUE(radio.Memory() == before);
}

TEST(WriteSequence, AnotherModelStopsAfterId) {
  // Only the ID answer differs from a matching radio, so the sequence stops with ID as its last
  // command.
  SimulatedRadio radio({.typeString = kGeneralType, .id = "XR-Q480 "});
  const Exchange run = WriteTo(DemoDocument(kGeneralType), radio, TransferMode::Menu);
  EXPECT_EQ(run.end.kind, TransferAction::Kind::Fail);
  EXPECT_EQ(run.commands.back(), "ID");
}

TEST(WriteSequence, BeaconIsRetriedOnceAfterASecondThenTheWriteGoesOn) {
  SimulatedRadio radio({.typeString = kGeneralType, .beaconOn = true, .stubbornBeacon = 3});
  const Exchange run = WriteTo(DemoDocument(kGeneralType), radio, TransferMode::Menu);
  // "BCN 0" is sent twice, then ID follows: one retry only, even though the radio keeps the beacon
  // on.
  EXPECT_EQ(std::vector<std::string>(run.commands.begin() + 2, run.commands.begin() + 6),
            (std::vector<std::string>{"BCN", "BCN 0", "BCN 0", "ID"}));
  // The command at index 4 is the second "BCN 0", which waits 1000 ms before it is sent.
  EXPECT_EQ(run.delays[4], 1000);
  EXPECT_EQ(run.end.kind, TransferAction::Kind::Finish);
}

TEST(WriteSequence, ProgressEndsAtTheTotalAndFollowsTheChannels) {
  const RadioImage document = DemoDocument(kJapanType);
  SimulatedRadio radio({.typeString = kJapanType});
  const Exchange run = WriteTo(document, radio, TransferMode::All);
  // When the run ends, its position equals the total it reports.
  EXPECT_EQ(run.end.total, 10 + 230 + 82);
  EXPECT_EQ(run.end.position, run.end.total);
  // While channel n is written the position is n - 1.
  const long at100 = FirstWith(run.commands, "MW 0,0,100");
  // Channel 100 is written at position 99, and positions never go back over the run.
  EXPECT_EQ(run.positions[static_cast<std::size_t>(at100)], 99);
  EXPECT_TRUE(std::is_sorted(run.positions.begin(), run.positions.end()));
}

}  // namespace
}  // namespace orb::test
