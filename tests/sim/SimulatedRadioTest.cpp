/*
 * Tests that drive SimulatedRadio through Answer, one command line at a time, and check each reply
 * and then what its Memory() image holds. The option fields muteAfter, garbageAfter and
 * stubbornBeacon make the same radio fall silent, send noise, or ignore a command after a set
 * count. PtyLink serves a SimulatedRadio on a pseudo-terminal from its own thread until an atomic
 * flag is set. It answers carriage-return-ended commands and writes each one to a log file.
 */
#include "sim/SimulatedRadio.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <thread>

#include "sim/PtyLink.h"

namespace orb {
namespace {

// A receive-side record of eleven comma fields, written with MW and expected back both in MR
// answers and at the head of the stored record.
constexpr char kRx[] = "00145000000,3,0,0,0,0,0,09,0010,09,000600000";

// One step of a scripted session: an empty answer means the radio must echo the command back
// unchanged (see the loop below).
struct Exchange {
  std::string command;
  std::string answer;
};

// A session with a factory radio of the general market: reads repeat the head, writes are
// echoed and kept.
TEST(SimulatedRadio, AnswersAsTheRadioDoesAndKeepsWhatIsWritten) {
  // Designated initializers pick the type string the radio reports on TYD; other options keep
  // their defaults.
  SimulatedRadio radio({.typeString = "1,1,03,,,"});
  const std::string rx = kRx;
  const Exchange session[] = {
      {"ID", "ID XR-Q480"},
      {"TYD", "TYD 1,1,03,,,"},
      {"FL", "FL 00144,00145,00144,00145,00430,00439,00430,00439"},
      {"MR 0,0,005", "N"},
      {"MW 0,0,005," + std::string(kRx) + ",1,0", ""},
      {"MR 0,0,005", "MR 0,0,005," + rx + ",1,0"},
      {"MR 0,1,005", "N"},
      {"MNA 0,005", "MNA 0,005,        "},
      {"MW 0,1,005,00145600000,3", ""},
      {"MNA 0,005,A,B", ""},
      {"MR 0,1,005", "MR 0,1,005,00145600000,3"},
      {"MNA 0,005", "MNA 0,005,A,B"},
      {"MW 0,0,L0," + std::string(kRx) + ",1,1", ""},  // an edge keeps no lockout
      {"MR 0,0,L0", "MR 0,0,L0," + rx + ",1,"},
      {"DM 03", "N"},
      {"DM 03,12E4F", ""},
      {"DMN 03,HOME", ""},
      {"DM 03", "DM 03,12E4F"},
      {"DMN 03", "DMN 03,HOME"},
      {"VR 1", "N"},  // no 118 MHz band on this radio
      {"PC 0,1", ""},
      {"PC 0", "PC 0,1"},
      {"RBN 7", ""},
      {"NAR 0,1", ""},
      {"NAR 0", "NAR 0,1"},
      {"SSQ 1,1", ""},
      {"SSQ 1", "SSQ 1,1"},
      {"STAT 1,On the air, QRV", ""},
      {"STAT 1", "STAT 1,On the air, QRV"},
      {"BC 1,0", ""},
      {"BC", "BC 1,0"},
      {"FOO", "?"},
  };
  // ASSERT rather than EXPECT: once the radio stops answering, later steps would only repeat the
  // failure.
  for (const Exchange& e : session) {
    const std::optional<std::string> answer = radio.Answer(e.command);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, e.answer.empty() ? e.command : e.answer) << e.command;
  }
  // The stored channel joins what three commands wrote: the receive part from MW 0,0, the split
  // part from MW 0,1, and the name "A,B" with its comma kept as one field.
  EXPECT_EQ(radio.Memory().GetMemoryRecord(5), "005," + rx + ",0,1,00145600000,3,,A,B");
  // The DTMF code is sent as "12E4F" but kept in memory as "12*4#": E is stored as * and F as #.
  EXPECT_EQ(radio.Memory().GetDtmfRecord(3), "03,12*4#,HOME");
  EXPECT_EQ(radio.Memory().GetNarrowFlag(6), "1");
  EXPECT_EQ(radio.Memory().GetRadioMenuItem(2), "1");
  EXPECT_EQ(radio.Memory().GetRadioMenuItem(1), "0");
}

// Stored fields count from the channel number: 0 is "009", 1–11 are the receive part, 14–15 the
// split, and 17 the name "OLD". A new MW 0,0 drops the split and blanks field 17. An MW with no
// data empties the whole record, so MR answers "N".
TEST(SimulatedRadio, AChannelWrittenAnewLosesItsSplitAndNameAndAnEmptyFormClearsIt) {
  SimulatedRadio radio({.typeString = "1,1,03,,,"});
  const std::string rx = kRx;
  radio.Memory().SetMemoryRecord(9, "009," + rx + ",0,0,00146000000,3,,OLD");
  radio.Answer("MW 0,0,009," + rx + ",0,0");
  EXPECT_EQ(radio.Answer("MR 0,1,009"), "N");
  EXPECT_EQ(radio.Memory().GetRecordField(RecordKind::Memory, 9, 17), "");
  radio.Answer("MW 0,0,009");
  EXPECT_EQ(radio.Memory().GetMemoryRecord(9), "");
  EXPECT_EQ(radio.Answer("MR 0,0,009"), "N");
}

// muteAfter 2 answers two commands and then gives nothing. garbageAfter 1 answers one command
// correctly, then returns lines with no carriage return, at least one over 255 characters.
// stubbornBeacon 1 ignores the first "BCN 0" and honours the second.
TEST(SimulatedRadio, FaultSwitches) {
  SimulatedRadio mute({.muteAfter = 2});
  EXPECT_TRUE(mute.Answer("TC 1").has_value());
  EXPECT_TRUE(mute.Answer("TNC").has_value());
  EXPECT_FALSE(mute.Answer("AI 0").has_value());

  SimulatedRadio noisy({.garbageAfter = 1});
  EXPECT_EQ(noisy.Answer("ID"), "ID XR-Q480");
  bool longLine = false;
  for (int i = 0; i < 50; ++i) {
    const std::string line = *noisy.Answer("ID");
    EXPECT_EQ(line.find('\r'), std::string::npos);
    longLine = longLine || line.size() > 255;
  }
  EXPECT_TRUE(longLine);

  SimulatedRadio beacon({.beaconOn = true, .stubbornBeacon = 1});
  EXPECT_EQ(beacon.Answer("BCN"), "BCN 1");
  EXPECT_EQ(beacon.Answer("BCN 0"), "BCN 1");
  EXPECT_EQ(beacon.Answer("BCN 0"), "BCN 0");
  EXPECT_EQ(beacon.Answer("BCN"), "BCN 0");
}

// The radio's end of a pseudo-terminal, reached from its device path as a program would.
TEST(PtyLink, AnswersLinesOnThePseudoTerminalAndLogsThem) {
  // mkstemp creates the file under a unique name; the descriptor is closed at once because PtyLink
  // opens the log by path.
  char logPath[] = "/tmp/orb-radiosim-log-XXXXXX";
  const int logFd = mkstemp(logPath);
  ASSERT_GE(logFd, 0);
  close(logFd);

  PtyLink link({.logPath = logPath});
  std::string error;
  ASSERT_TRUE(link.Open(error)) << error;
  SimulatedRadio radio;
  std::atomic<bool> stop{false};
  // The lambda captures link, radio and stop by reference, so all three must outlive the thread;
  // join below comes before they leave scope.
  std::thread serve([&] { link.Serve(radio, stop); });

  const int port = open(link.PortPath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(port, 0);
  // "TY" and "D\r" go in separate writes, so the link must hold a partial line until its carriage
  // return arrives.
  const std::string commands = "ID\rTY";  // the second command arrives in two pieces
  ASSERT_EQ(write(port, commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
  ASSERT_EQ(write(port, "D\r", 2), 2);
  std::string received;
  // Reads until the expected byte count arrives; poll's five-second limit fails the test instead
  // of hanging it. A default-constructed radio reports type "1,2,0F,1,,1".
  while (received.size() < std::string("ID XR-Q480\rTYD 1,2,0F,1,,1\r").size()) {
    pollfd p{port, POLLIN, 0};
    ASSERT_GT(poll(&p, 1, 5000), 0) << "no answer; got " << received;
    char buffer[256];
    const ssize_t n = read(port, buffer, sizeof buffer);
    ASSERT_GT(n, 0);
    received.append(buffer, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(received, "ID XR-Q480\rTYD 1,2,0F,1,,1\r");
  close(port);
  // The port is closed and stop set before join, so Serve can see the flag and return.
  stop = true;
  serve.join();

  // The log has one line per command without its carriage return, and "TYD" is logged whole
  // although it arrived in two pieces.
  std::ifstream log(logPath);
  std::string first, second;
  std::getline(log, first);
  std::getline(log, second);
  EXPECT_EQ(first, "ID");
  EXPECT_EQ(second, "TYD");
  std::remove(logPath);
}

}  // namespace
}  // namespace orb
