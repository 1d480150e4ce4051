#include "transfer/ReadSequence.h"

#include <gtest/gtest.h>

#include <set>

#include "core/transfer/SequenceHarness.h"
#include "image/FactoryDefaults.h"
#include "sim/DemoDocument.h"

namespace orb::test {
namespace {

// ---- The command order of a read, written out by hand -------------------------------------

const std::vector<std::string> kRadioMenuReads = {
    "MUTE", "ABC",  "LK",   "BVOL", "BEP",   "VOM",   "SSEL", "MES", "FUNC", "DIM",  "CNT",
    "AD",   "NP",   "LAN",  "AIP",  "SSQ 0", "SSQ 1", "SHT",  "TSP", "PT",   "TNC",  "DTB",
    "DS",   "TZ",   "CKEY", "TH",   "ARO",   "REPH",  "RCC",  "RCA", "PF 1", "PF 2", "PF 3",
    "PF 4", "MCNT", "DTM",  "PMM",  "APO",   "TOT",   "VSM",  "SCR", "DATP", "VVOL"};

const std::vector<std::string> kJapanPacketReads = {
    "MYC",    "MYA",  "TXI",    "WAY",    "DIG",    "GU",     "DTBA",   "ICO",
    "GM",     "GC",   "NMSG 1", "NMSG 2", "NMSG 3", "NMSG 4", "NMSG 5", "MP 1",
    "MP 2",   "MP 3", "MP 4",   "MP 5",   "MPNA 1", "MPNA 2", "MPNA 3", "MPNA 4",
    "MPNA 5", "BEPT", "POSF",   "SPD",    "PP",     "UMSG",   "UPOS"};

const std::vector<std::string> kOtherPacketReads = {
    "MYC",    "TXI",    "WAY",  "DIG",  "GU",   "DTBA", "ICO",  "STAT 1", "STAT 2", "STAT 3",
    "STAT 4", "STAT 5", "MP 1", "MP 2", "MP 3", "MP 4", "MP 5", "MPNA 1", "MPNA 2", "MPNA 3",
    "MPNA 4", "MPNA 5", "BEPT", "POSC", "STXR", "UPR",  "DTX",  "ARL",    "KILO",   "TEMP",
    "PAMB",   "UDIG",   "AMR",  "ARLM", "ABLG", "AMGG", "PKSA", "PP",     "UMSG",   "UPOS"};

const std::vector<std::string> kSstvReads = {"SMY", "MAC", "SMSG", "SMC", "RSV", "RSC"};
const std::vector<std::string> kAerolinkReads = {"SCC", "SCT", "SKTN"};

const std::vector<std::string> kNarrowReads = {
    "VMC 0,0", "VMC 1,0", "BC 0,0", "RBN 2", "BC 1,1", "RBN 7", "BC 0,0", "RBN 1", "NAR 0",
    "RBN 4",   "NAR 0",   "RBN 6",  "NAR 0", "RBN 8",  "NAR 0", "RBN 2",  "NAR 0", "BC 1,1",
    "RBN 3",   "NAR 1",   "RBN 5",  "NAR 1", "RBN 9",  "NAR 1", "RBN 7",  "NAR 1"};

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

struct RadioShape {
  char market;
  std::set<int> channels;  // memory indexes holding data
  std::set<int> dtmf;      // DTMF memories holding a code
  std::string dualBand;    // the radio's "DL" value
};

std::vector<std::string> ExpectedRead(TransferMode mode, const RadioShape& radio) {
  std::vector<std::string> c = {"TC 1",  "TNC", "AI 0", "BCN", "ID", "REP 0", "RC 0",
                                "VSC 0", "TYD", "VS3",  "FL",  "DL", "DL 1",  "BCN 0"};
  if (mode != TransferMode::Menu) {
    for (int i = 1; i <= 220; ++i) {
      c.push_back("MR 0,0," + ChannelText(i));
      if (radio.channels.count(i)) {
        c.push_back("MR 0,1," + ChannelText(i));
        c.push_back("MNA 0," + ChannelText(i));
      }
    }
    Append(c, {"CR 0,0", "CR 0,1", "CR 1,0", "CR 1,1"});
    Append(c, {"VR 1", "VR 2", "PC 0", "VR 3", "VR 4", "VR 5", "VR 6", "VR 7", "PC 1", "VR 8",
               "VR 9"});
    Append(c, {"PV 9", "PV 8", "PV 7", "PV 6", "PV 5", "PV 4", "PV 3", "PV 2", "PV 1"});
    if (radio.market == '3') Append(c, kNarrowReads);
    for (int d = 0; d < 10; ++d) {
      c.push_back("DM 0" + std::to_string(d));
      if (radio.dtmf.count(d)) c.push_back("DMN 0" + std::to_string(d));
    }
  }
  if (mode != TransferMode::Memory) {
    c.push_back("BC");
    Append(c, kRadioMenuReads);
    Append(c, radio.market == '0' ? kJapanPacketReads : kOtherPacketReads);
    Append(c, kSstvReads);
    if (radio.market == '2') Append(c, kAerolinkReads);
  }
  c.push_back("DL " + radio.dualBand);
  return c;
}

std::set<int> AllChannels() {
  std::set<int> all;
  for (int i = 1; i <= 220; ++i) all.insert(i);
  return all;
}

struct OrderCase {
  const char* name;
  TransferMode mode;
  const char* radioType;
  bool full;  // the radio holds the demo document, else its factory state
};

class ReadOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReadOrder, SendsTheCommandsOfModeAndMarketInOrder) {
  const OrderCase& c = GetParam();
  SimulatedRadioOptions options;
  options.typeString = c.radioType;
  SimulatedRadio radio(options);
  RadioShape shape{c.radioType[2], {}, {}, "1"};
  if (c.full) {
    radio.Memory() = DemoDocument(c.radioType);
    shape.channels = AllChannels();
    shape.dtmf = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    shape.dualBand = "0";
  }
  // The document before the read is of another market than the radio.
  RadioImage image = SimulatedRadio({.typeString = kGeneralType}).FactoryMemory();
  ReadSequence read(image, c.mode);
  const Exchange run = Drive(read, radio);

  EXPECT_EQ(run.commands, ExpectedRead(c.mode, shape));
  EXPECT_EQ(run.end.kind, TransferAction::Kind::Finish);
  EXPECT_EQ(image.GetMarketTypeRecord(), c.radioType);
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndMarkets, ReadOrder,
    ::testing::Values(OrderCase{"AllGeneralFactory", TransferMode::All, kGeneralType, false},
                      OrderCase{"AllUsaFull", TransferMode::All, kUsaType, true},
                      OrderCase{"AllEuropeFull", TransferMode::All, kEuropeType, true},
                      OrderCase{"AllEuropeWideFactory", TransferMode::All, kEuropeWideType, false},
                      OrderCase{"AllJapanFull", TransferMode::All, kJapanType, true},
                      OrderCase{"MemoryUsaFactory", TransferMode::Memory, kUsaType, false},
                      OrderCase{"MemoryEuropeFull", TransferMode::Memory, kEuropeType, true},
                      OrderCase{"MenuJapanFull", TransferMode::Menu, kJapanType, true},
                      OrderCase{"MenuUsaFactory", TransferMode::Menu, kUsaType, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What a read stores --------------------------------------------------------------------

class ReadContents : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadContents, AFullReadIntoAnEmptyImageReproducesTheRadio) {
  SimulatedRadio radio({.typeString = GetParam(), .voice = "1"});
  radio.Memory() = DemoDocument(GetParam());
  RadioImage image;  // nothing at all, not even a market type
  ReadSequence read(image, TransferMode::All);
  const Exchange run = Drive(read, radio);
  ASSERT_EQ(run.end.kind, TransferAction::Kind::Finish);
  // Compared with the radio as it is after the read: a European radio's band control is left
  // where its narrow-flag phase put it.
  ExpectSameRadioContents(radio.Memory(), image);
  EXPECT_EQ(run.end.position, run.end.total);
}

INSTANTIATE_TEST_SUITE_P(EveryMarket, ReadContents,
                         ::testing::Values(kUsaType, kEuropeType, kEuropeWideType, kJapanType,
                                           kGeneralType),
                         MarketTestName);

TEST(ReadSequence, WideBandLimitAnswerOfNinePairsIsReadWhole) {
  SimulatedRadio radio({.typeString = kUsaType});
  RadioImage image;
  ReadSequence read(image, TransferMode::Menu);
  Drive(read, radio);
  EXPECT_EQ(image.GetBandLimitRecord(0), "00118,00135");
  EXPECT_EQ(image.GetBandLimitRecord(7), "00410,00469");
  EXPECT_EQ(image.GetBandLimitRecord(8), "00800,01299");
}

TEST(ReadSequence, NarrowFlagsOfMissingBandsAreStoredEmpty) {
  SimulatedRadio radio({.typeString = kEuropeType});
  for (int band = 0; band < kBandCount; ++band) radio.Memory().SetNarrowFlag(band, "1");
  RadioImage image;
  ReadSequence read(image, TransferMode::Memory);
  Drive(read, radio);
  for (int band = 0; band < kBandCount; ++band)
    EXPECT_EQ(image.GetNarrowFlag(band), IsWideBandOnlyBand(band) ? "" : "1") << band;
}

TEST(ReadSequence, EdgeChannelKeepsItsAmModeAndHasNoSplit) {
  // The radio sends an edge channel's AM mode and an empty lockout; the AM flag must not slide
  // into the transmit frequency.
  SimulatedRadio radio({.typeString = kGeneralType});
  radio.Memory().SetMemoryRecord(201, "L0,00144000000,3,0,0,0,0,0,09,0010,09,000600000,,1,,,,");
  RadioImage image;
  ReadSequence read(image, TransferMode::Memory);
  Drive(read, radio);
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 201, 12), "");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 201, 13), "1");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 201, 14), "");
  EXPECT_EQ(image.GetRecordField(RecordKind::Memory, 201, 15), "");
}

TEST(ReadSequence, PreparesTheImageForTheModeAfterAutoInformationOff) {
  RadioImage image = SimulatedRadio({.typeString = kUsaType}).FactoryMemory();
  image.SetMemoryRecord(7, "007,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,OLD");
  image.SetRadioMenuItem(3, "1");
  ReadSequence read(image, TransferMode::Menu);
  read.Start();
  read.OnAnswer("TC 1\r");
  read.OnAnswer("TNC 0\r");
  EXPECT_EQ(image.GetRadioMenuItem(3), "1");  // not before "AI 0" is answered
  read.OnAnswer("AI 0\r");
  EXPECT_EQ(image.GetRadioMenuItem(3), "0");  // menu items back to factory
  EXPECT_NE(image.GetMemoryRecord(7), "");    // channels untouched in mode Menu

  ReadSequence all(image, TransferMode::All);
  all.Start();
  for (const char* answer : {"TC 1", "TNC 0", "AI 0"}) all.OnAnswer(answer);
  EXPECT_EQ(image.GetMemoryRecord(7), "");
}

// ---- Prologue answers ----------------------------------------------------------------------

std::vector<std::string> Head(const std::vector<std::string>& commands, std::size_t n) {
  return {commands.begin(), commands.begin() + static_cast<long>(std::min(n, commands.size()))};
}

TEST(ReadSequence, TncInPacketModeIsSwitchedOffBeforeAutoInformation) {
  SimulatedRadio packet({.typeString = kGeneralType});
  packet.Memory().SetRadioMenuItem(23, "2");
  RadioImage image;
  ReadSequence read(image, TransferMode::Menu);
  EXPECT_EQ(Head(Drive(read, packet).commands, 5),
            (std::vector<std::string>{"TC 1", "TNC", "TNC 0", "AI 0", "BCN"}));

  SimulatedRadio plain({.typeString = kGeneralType});
  plain.Memory().SetRadioMenuItem(23, "1");
  ReadSequence again(image, TransferMode::Menu);
  EXPECT_EQ(Head(Drive(again, plain).commands, 4),
            (std::vector<std::string>{"TC 1", "TNC", "AI 0", "BCN"}));
}

struct BeaconCase {
  int refusals;  // "BCN 0" answers other than "BCN 0"
  std::vector<std::string> commands;
  std::vector<int> delays;
};

void PrintTo(const BeaconCase& c, std::ostream* os) {
  *os << "refused " << c.refusals << " times";
}

class ReadBeacon : public ::testing::TestWithParam<BeaconCase> {};

TEST_P(ReadBeacon, BeaconIsSwitchedOffWithOneRetryAfterASecond) {
  SimulatedRadio radio(
      {.typeString = kGeneralType, .beaconOn = true, .stubbornBeacon = GetParam().refusals});
  RadioImage image;
  ReadSequence read(image, TransferMode::Menu);
  const Exchange run = Drive(read, radio);
  const std::size_t n = GetParam().commands.size();
  EXPECT_EQ(std::vector<std::string>(run.commands.begin() + 4, run.commands.begin() + 4 + n),
            GetParam().commands);
  EXPECT_EQ(std::vector<int>(run.delays.begin() + 4, run.delays.begin() + 4 + n),
            GetParam().delays);
  EXPECT_EQ(run.end.kind, TransferAction::Kind::Finish);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ReadBeacon,
    ::testing::Values(BeaconCase{0, {"BCN 0", "ID"}, {0, 0}},
                      BeaconCase{1, {"BCN 0", "BCN 0", "ID"}, {0, 1000, 0}},
                      BeaconCase{5, {"BCN 0", "BCN 0", "ID", "REP 0"}, {0, 1000, 0, 0}}),
    [](const auto& info) { return "Refused" + std::to_string(info.param.refusals) + "Times"; });

TEST(ReadSequence, AnotherModelStopsTheReadAfterTheImageWasPrepared) {
  SimulatedRadio radio({.typeString = kGeneralType, .id = "XR-Q470"});
  RadioImage image = SimulatedRadio({.typeString = kGeneralType}).FactoryMemory();
  image.SetMemoryRecord(1, "001,00145000000,3,0,0,0,0,0,09,0010,09,000600000,0,0,,,,A");
  ReadSequence read(image, TransferMode::All);
  const Exchange run = Drive(read, radio);
  EXPECT_EQ(run.commands.back(), "ID");
  EXPECT_EQ(run.end.kind, TransferAction::Kind::Fail);
  EXPECT_EQ(run.end.message, "The radio is invalid.\nPlease check and try again.");
  EXPECT_EQ(image.GetMemoryRecord(1), "");
  // Further answers change nothing and send nothing.
  EXPECT_EQ(read.OnAnswer("ID XR-Q480\r").kind, TransferAction::Kind::Fail);
}

// ---- Bad answers ---------------------------------------------------------------------------

TEST(ReadSequence, NoiseIsAskedForOnceMoreThenEndsTheReadAsATimeout) {
  SimulatedRadio clean({.typeString = kEuropeWideType});
  clean.Memory() = DemoDocument(kEuropeWideType);
  RadioImage cleanImage;
  ReadSequence cleanRead(cleanImage, TransferMode::All);
  const std::size_t fullLength = Drive(cleanRead, clean).commands.size();

  // Noise from some point of the read on: lines of any byte, many longer than 255 characters.
  // Before "ID" is answered the radio counts as another model. After it, the first data answer
  // that does not repeat its command is asked for again, and a second one ends the read as a
  // radio that stopped answering would.
  for (long from : {0L, 3L, 4L, 5L, 14L, 100L, 400L, 700L}) {
    SimulatedRadio radio({.typeString = kEuropeWideType, .garbageAfter = from});
    radio.Memory() = DemoDocument(kEuropeWideType);
    RadioImage image = SimulatedRadio({.typeString = kGeneralType}).FactoryMemory();
    ReadSequence read(image, TransferMode::All);
    const Exchange run = Drive(read, radio);
    ASSERT_EQ(run.end.kind, TransferAction::Kind::Fail) << from;
    EXPECT_LE(run.commands.size(), fullLength) << from;
    if (from < 5) {  // TC 1, TNC, AI 0, BCN, ID
      EXPECT_EQ(run.end.message, kInvalidRadioMessage) << from;
      continue;
    }
    EXPECT_EQ(run.end.message, kTimeoutMessage) << from;
    EXPECT_EQ(run.end.message, "Communication timeout error.");
    const std::size_t n = run.commands.size();
    EXPECT_EQ(run.commands[n - 1], run.commands[n - 2]) << from;
    // Further answers change nothing and send nothing.
    EXPECT_EQ(read.OnAnswer("MUTE 1\r").message, kTimeoutMessage);
  }
}

// Answers the read as `radio` does, but replaces the answer to the commands numbered in
// `noisy` (0-based) by `noise`.
Exchange DriveWithNoise(ReadSequence& read, SimulatedRadio& radio, std::set<std::size_t> noisy,
                        const std::string& noise) {
  Exchange run;
  TransferAction action = read.Start();
  while (action.kind == TransferAction::Kind::Send && run.commands.size() < 10000) {
    run.commands.push_back(action.command);
    std::string answer = *radio.Answer(action.command);
    if (noisy.count(run.commands.size() - 1)) answer = noise;
    action = read.OnAnswer(answer + "\r");
  }
  run.end = action;
  return run;
}

TEST(ReadSequence, ANoisyAnswerIsNotStoredAndItsCommandIsSentOnceMore) {
  SimulatedRadio clean({.typeString = kUsaType});
  clean.Memory() = DemoDocument(kUsaType);
  RadioImage cleanImage;
  ReadSequence cleanRead(cleanImage, TransferMode::All);
  const Exchange expected = Drive(cleanRead, clean);

  // One noisy answer each to a channel read, a channel name, a VFO read and a menu item.
  for (const char* command : {"MR 0,0,005", "MNA 0,005", "VR 2", "MUTE", "TYD"}) {
    const auto at = std::find(expected.commands.begin(), expected.commands.end(), command);
    ASSERT_NE(at, expected.commands.end()) << command;
    const auto index = static_cast<std::size_t>(at - expected.commands.begin());
    for (const std::string& noise :
         {std::string("MR 0,0,0x5,00145000000,3,0,0,0,0,0,09,0010,09,000600000"),
          std::string("\x7F\x01\x8A garbage that is long enough")}) {
      SimulatedRadio radio({.typeString = kUsaType});
      radio.Memory() = DemoDocument(kUsaType);
      RadioImage image;
      ReadSequence read(image, TransferMode::All);
      const Exchange run = DriveWithNoise(read, radio, {index}, noise);
      ASSERT_EQ(run.end.kind, TransferAction::Kind::Finish) << command;
      // The same commands as a clean read, with the one after the noise sent twice.
      std::vector<std::string> commands = expected.commands;
      commands.insert(commands.begin() + static_cast<std::ptrdiff_t>(index), command);
      EXPECT_EQ(run.commands, commands) << command;
      EXPECT_EQ(image, cleanImage) << command;
    }
  }
}

TEST(ReadSequence, AnswersToSettingsAreNeverAskedForAgainAndOnlyNMeansNoData) {
  SimulatedRadio clean({.typeString = kEuropeType});
  clean.Memory() = DemoDocument(kEuropeType);
  RadioImage cleanImage;
  ReadSequence cleanRead(cleanImage, TransferMode::All);
  const Exchange expected = Drive(cleanRead, clean);
  std::set<std::size_t> settings;  // commands whose answer is only awaited
  for (std::size_t i = 0; i < expected.commands.size(); ++i) {
    const std::string& c = expected.commands[i];
    if (c == "REP 0" || c == "RC 0" || c == "DL 1" || c.rfind("VMC ", 0) == 0 ||
        c.rfind("RBN ", 0) == 0 || c == "BC 0,0" || c == "BC 1,1")
      settings.insert(i);
  }
  ASSERT_GT(settings.size(), 10u);
  SimulatedRadio radio({.typeString = kEuropeType});
  radio.Memory() = DemoDocument(kEuropeType);
  RadioImage image;
  ReadSequence read(image, TransferMode::All);
  EXPECT_EQ(DriveWithNoise(read, radio, settings, "?? noise ??").commands, expected.commands);
  EXPECT_EQ(image, cleanImage);

  // "N" to a data read is "no data"; another short line such as an error mark is noise: asked
  // for once more, and a second one ends the read as a radio that stopped answering.
  RadioImage shortImage;
  ReadSequence shortRead(shortImage, TransferMode::Menu);
  SimulatedRadio plain({.typeString = kGeneralType});
  std::set<std::size_t> everyMenuRead;
  for (std::size_t i = 14; i < 200; ++i) everyMenuRead.insert(i);
  const Exchange run = DriveWithNoise(shortRead, plain, everyMenuRead, "N");
  EXPECT_EQ(run.end.kind, TransferAction::Kind::Finish);
  EXPECT_EQ(shortImage.GetRadioMenuItem(3), "");      // MUTE
  EXPECT_EQ(shortImage.GetRadioMenuItem(31), "926");  // RCC: the factory code for no answer

  RadioImage markImage;
  ReadSequence markRead(markImage, TransferMode::Menu);
  SimulatedRadio marked({.typeString = kGeneralType});
  const Exchange refused = DriveWithNoise(markRead, marked, everyMenuRead, "?");
  EXPECT_EQ(refused.end.failure, TransferFailure::Timeout);
  EXPECT_EQ(refused.commands.back(), "BC");
  EXPECT_EQ(refused.commands[refused.commands.size() - 2], "BC");
}

TEST(ReadSequence, AnAnswerWithControlBytesIsNoise) {
  RadioImage image = SimulatedRadio({.typeString = kGeneralType}).FactoryMemory();
  ReadSequence read(image, TransferMode::Menu);
  read.Start();
  for (const char* answer :
       {"TC 1",          "TNC 0", "AI 0",   "BCN 0", "ID XR-Q480", "REP 0", "RC 0",   "VSC 0",
        "TYD 1,1,03,,,", "VS3 1", "FL ",    "DL 1",  "DL 1",       "BCN 0", "BC 1,0", "MUTE 1",
        "ABC 0",         "LK 0",  "BVOL 1", "BEP 1", "VOM 0",      "SSEL 0"})
    read.OnAnswer(answer);
  const std::string factory = image.GetRadioMenuItem(10);
  const TransferAction again = read.OnAnswer("MES HI\x01\tTHERE\x7F\r");
  EXPECT_EQ(again.command, "MES");
  EXPECT_EQ(image.GetRadioMenuItem(10), factory);
  EXPECT_EQ(read.OnAnswer("MES HITHERE\r").command, "FUNC");
  EXPECT_EQ(image.GetRadioMenuItem(10), "HITHERE");
}

TEST(ReadSequence, ShortAnswersGiveEmptyPayloadsAndOverlongOnesAreNoise) {
  RadioImage image = SimulatedRadio({.typeString = kGeneralType}).FactoryMemory();
  ReadSequence read(image, TransferMode::Menu);
  read.Start();
  for (const char* answer :
       {"TC 1", "TNC 0", "AI 0", "BCN 0", "ID XR-Q480", "REP 0", "RC 0", "VSC 0"})
    read.OnAnswer(answer);
  // Far longer than any market type: noise, asked for again.
  EXPECT_EQ(read.OnAnswer("TYD " + std::string(300, '7')).command, "TYD");
  EXPECT_EQ(image.GetMarketTypeRecord(), "1,1,03,,,");
  read.OnAnswer("TYD 1,1,03,,,");
  read.OnAnswer("N\r");  // VS3
  EXPECT_EQ(image.GetVoiceFlag(), "");
  read.OnAnswer("F");  // FL: shorter than its head
  for (int band = 0; band < kBandCount; ++band) EXPECT_EQ(image.GetBandLimitRecord(band), "");
}

TEST(ReadSequence, ARadioWithoutABandMayReportNoNarrowFlagForIt) {
  // A radio that is not wide-band has no flag to report for the bands it lacks; whatever it
  // answers there, even its head alone, is kept out of the document and ends nothing.
  SimulatedRadio clean({.typeString = kEuropeType});
  for (int band = 0; band < kBandCount; ++band)
    clean.Memory().SetNarrowFlag(band, IsWideBandOnlyBand(band) ? "" : "1");
  RadioImage image;
  ReadSequence read(image, TransferMode::Memory);
  const Exchange run = Drive(read, clean);
  ASSERT_EQ(run.end.kind, TransferAction::Kind::Finish) << run.end.message;
  for (int band = 0; band < kBandCount; ++band)
    EXPECT_EQ(image.GetNarrowFlag(band), IsWideBandOnlyBand(band) ? "" : "1") << band;
}

TEST(ReadSequence, AnEmptyChannelEchoedWithABareCommaIsNoDataButABareDtmfCodeIsNot) {
  // An empty channel may come back as the command and a comma and nothing after it: as short as
  // the radio's "N", it says the same. A DTMF code may be a single digit, so a bare comma there
  // may be a code that lost its digit on the line: asked for again.
  SimulatedRadio clean({.typeString = kGeneralType});
  clean.Memory() = DemoDocument(kGeneralType);
  clean.Memory().SetMemoryRecord(5, "");
  clean.Memory().SetDtmfRecord(3, "03,5,");
  RadioImage cleanImage;
  ReadSequence cleanRead(cleanImage, TransferMode::Memory);
  const Exchange expected = Drive(cleanRead, clean);
  ASSERT_EQ(expected.end.kind, TransferAction::Kind::Finish);
  for (const auto& [command, askedAgain] : {std::pair{"MR 0,0,005", false}, {"DM 03", true}}) {
    const auto at = std::find(expected.commands.begin(), expected.commands.end(), command);
    ASSERT_NE(at, expected.commands.end()) << command;
    SimulatedRadio radio({.typeString = kGeneralType});
    radio.Memory() = clean.Memory();
    RadioImage image;
    ReadSequence read(image, TransferMode::Memory);
    const Exchange run =
        DriveWithNoise(read, radio, {static_cast<std::size_t>(at - expected.commands.begin())},
                       std::string(command) + ",");
    ASSERT_EQ(run.end.kind, TransferAction::Kind::Finish) << command;
    std::vector<std::string> commands = expected.commands;
    if (askedAgain) commands.insert(commands.begin() + (at - expected.commands.begin()), command);
    EXPECT_EQ(run.commands, commands) << command;
    EXPECT_EQ(image, cleanImage) << command;
  }
}

TEST(ReadSequence, ProgressTotalFollowsTheMarketReported) {
  struct Case {
    TransferMode mode;
    const char* type;
    int total;
  };
  for (const Case& c :
       {Case{TransferMode::All, kUsaType, 20 + 230 + 94},
        Case{TransferMode::All, kEuropeType, 10 + 230 + 36 + 91},
        Case{TransferMode::Memory, kJapanType, 10 + 230}, Case{TransferMode::Menu, kJapanType, 82},
        Case{TransferMode::Menu, kGeneralType, 91}}) {
    SimulatedRadio radio({.typeString = c.type});
    RadioImage image;
    ReadSequence read(image, c.mode);
    const Exchange run = Drive(read, radio);
    EXPECT_EQ(run.end.total, c.total) << c.type;
    for (std::size_t i = 0; i < run.positions.size(); ++i) EXPECT_LE(run.positions[i], c.total);
  }
}

}  // namespace
}  // namespace orb::test
