#pragma once
// Drives a read or write sequence against the simulated radio without a port, and compares
// what two images hold.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "image/MarketType.h"
#include "image/RadioImage.h"
#include "sim/SimulatedRadio.h"
#include "transfer/CommandTables.h"
#include "transfer/TransferAction.h"

namespace orb::test {

inline constexpr char kUsaType[] = "1,2,0F,1,,1";
inline constexpr char kEuropeType[] = "1,3,07,,,";
inline constexpr char kEuropeWideType[] = "1,3,07,,,1";
inline constexpr char kJapanType[] = "1,0,01,,,";
inline constexpr char kGeneralType[] = "1,1,03,,,";

// Test names of suites run once per market type string.
inline std::string MarketTestName(const ::testing::TestParamInfo<const char*>& info) {
  const std::string type = info.param;
  if (type == kUsaType) return "Usa";
  if (type == kEuropeType) return "Europe";
  if (type == kEuropeWideType) return "EuropeWideBand";
  if (type == kJapanType) return "Japan";
  if (type == kGeneralType) return "General";
  return "Market" + std::to_string(info.index);
}

struct Exchange {
  std::vector<std::string> commands;
  std::vector<int> delays;     // before each command
  std::vector<int> positions;  // progress after each step
  TransferAction end;          // the Finish or Fail that ended it
};

// Runs the sequence to its end, answering every command as `radio` does (a silent radio ends
// the run with the last command unanswered).
template <class Sequence>
Exchange Drive(Sequence& sequence, SimulatedRadio& radio) {
  Exchange run;
  TransferAction action = sequence.Start();
  while (action.kind == TransferAction::Kind::Send && run.commands.size() < 10000) {
    run.commands.push_back(action.command);
    run.delays.push_back(action.delayMs);
    run.positions.push_back(action.position);
    const std::optional<std::string> answer = radio.Answer(action.command);
    if (!answer) {
      run.end = action;
      return run;
    }
    action = sequence.OnAnswer(*answer + "\r");
  }
  // Waiting for an answer that this radio will never send: the answer time runs out.
  if (action.kind == TransferAction::Kind::Wait)
    action = TransferAction::Failed(TransferFailure::Timeout, kTimeoutMessage, action.position,
                                    action.total);
  run.end = action;
  return run;
}

// "001".."200", then L0, U0 .. L9, U9.
inline std::string ChannelText(int index) {
  static const char* edges[] = {"L0", "U0", "L1", "U1", "L2", "U2", "L3", "U3", "L4", "U4",
                                "L5", "U5", "L6", "U6", "L7", "U7", "L8", "U8", "L9", "U9"};
  if (index > 200) return edges[index - 201];
  char text[16];  // room for any int, so no build warns of a cut
  std::snprintf(text, sizeof text, "%03d", index);
  return text;
}

inline void ExpectSameFields(const RadioImage& expected, const RadioImage& actual, RecordKind kind,
                             int index, int lastField) {
  for (int field = 0; field <= lastField; ++field)
    EXPECT_EQ(expected.GetRecordField(kind, index, field),
              actual.GetRecordField(kind, index, field))
        << "record kind " << static_cast<int>(kind) << ", slot " << index << ", field " << field
        << "\n expected: " << expected.GetRecord(kind, index)
        << "\n actual:   " << actual.GetRecord(kind, index);
}

// Everything a read brings back from the radio, field by field (records may differ in a
// trailing empty field).
inline void ExpectSameRadioContents(const RadioImage& expected, const RadioImage& actual) {
  EXPECT_EQ(expected.GetMarketTypeRecord(), actual.GetMarketTypeRecord());
  EXPECT_EQ(expected.GetVoiceFlag(), actual.GetVoiceFlag());
  for (int band = 0; band < kBandCount; ++band)
    EXPECT_EQ(expected.GetBandLimitRecord(band), actual.GetBandLimitRecord(band)) << band;
  for (int i = 1; i <= kLastMemoryIndex; ++i)
    ExpectSameFields(expected, actual, RecordKind::Memory, i, 17);
  for (int i = 0; i < kCallSlotCount; ++i)
    ExpectSameFields(expected, actual, RecordKind::Call, i, 17);
  for (int band = 0; band < kBandCount; ++band) {
    if (!BandExists(expected, band)) continue;
    ExpectSameFields(expected, actual, RecordKind::Vfo, band, 17);
    ExpectSameFields(expected, actual, RecordKind::ProgrammableVfo, band, 2);
    // Only the European radio has narrow settings.
    if (MarketCode(expected) == kMarketEurope) {
      EXPECT_EQ(expected.GetNarrowFlag(band), actual.GetNarrowFlag(band)) << "band " << band;
    }
  }
  for (int d = 0; d < kDtmfSlotCount; ++d) {
    EXPECT_EQ(expected.GetRecordField(RecordKind::Dtmf, d, 1),
              actual.GetRecordField(RecordKind::Dtmf, d, 1))
        << "DTMF " << d;
    if (!expected.GetRecordField(RecordKind::Dtmf, d, 1).empty())
      ExpectSameFields(expected, actual, RecordKind::Dtmf, d, 2);
  }
  for (int item = 0; item <= 2; ++item)
    EXPECT_EQ(expected.GetRadioMenuItem(item), actual.GetRadioMenuItem(item)) << item;
  for (const MenuCommand& c : MenuCommands(MarketCode(expected)))
    EXPECT_EQ(expected.GetMenuItem(c.table, c.item), actual.GetMenuItem(c.table, c.item)) << c.read;
}

}  // namespace orb::test
