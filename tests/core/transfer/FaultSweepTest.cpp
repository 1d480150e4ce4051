// A noisy cable never costs a channel. Single answers of a full read and a full write are
// damaged byte by byte on their way back from the simulated radio (a stray line before the
// answer, a flipped bit, a lost byte, a carriage return in the middle), over every section of
// the radio. A read either gives exactly what a clean read gives, or fails; a write either
// leaves the radio holding the document, or fails. Never a changed document reported as done.
//
// The bytes go to the sequences as the transfer session hands them on: cut into lines at every
// carriage return, a line that comes during a settle wait dropped, and a sequence left waiting
// with no line to come ends as the answer timer would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SequenceHarness.h"
#include "sim/DemoDocument.h"
#include "sim/SimulatedRadio.h"
#include "transfer/ReadSequence.h"
#include "transfer/WriteSequence.h"

namespace orb::test {
namespace {

struct Outcome {
  TransferAction end;
  std::vector<std::string> commands;
};

template <class Sequence>
Outcome DriveOnTheLine(Sequence& sequence, SimulatedRadio& radio) {
  Outcome run;
  TransferAction action = sequence.Start();
  std::string pending;  // bytes come in, not yet handed on
  while (run.commands.size() < 10000) {
    if (action.kind == TransferAction::Kind::Send) {
      // Lines that came with the answer before are handed on before this command's answer,
      // unless the command waits to go: then they came while nothing was asked, and are dropped.
      if (action.delayMs > 0) pending.clear();
      run.commands.push_back(action.command);
      const std::optional<std::string> bytes = radio.AnswerBytes(action.command);
      if (bytes) pending += *bytes;
    } else if (action.kind != TransferAction::Kind::Wait) {
      break;
    }
    const std::size_t cr = pending.find('\r');
    if (cr == std::string::npos) {
      // Nothing more comes: the answer timer runs out.
      action = TransferAction::Failed(TransferFailure::Timeout, kTimeoutMessage, 0, 0);
      break;
    }
    const std::string line = pending.substr(0, cr);
    pending.erase(0, cr + 1);
    action = sequence.OnAnswer(line + "\r");
  }
  run.end = action;
  return run;
}

struct Answer {
  std::string command;
  std::string line;
};

template <class Sequence>
std::vector<Answer> CleanAnswers(Sequence& sequence, SimulatedRadio& radio) {
  std::vector<Answer> answers(1);  // the radio counts answers from 1
  TransferAction action = sequence.Start();
  while (action.kind == TransferAction::Kind::Send) {
    const std::string line = *radio.Answer(action.command);
    answers.push_back({action.command, line});
    action = sequence.OnAnswer(line + "\r");
  }
  return answers;
}

// Every answer whose command begins with `prefix` and is not "N"; `data`: only those carrying
// more than the command they repeat.
std::vector<long> Find(const std::vector<Answer>& answers, const std::string& prefix, bool exact,
                       bool data, std::size_t most) {
  std::vector<long> found;
  for (std::size_t i = 1; i < answers.size() && found.size() < most; ++i)
    if ((exact ? answers[i].command == prefix : answers[i].command.rfind(prefix, 0) == 0) &&
        answers[i].line != "N" && (!data || answers[i].line.size() > answers[i].command.size() + 1))
      found.push_back(static_cast<long>(i));
  return found;
}

// Where the free text of a name or text answer begins, or npos. A flipped or lost letter inside
// a name leaves another valid name, and a number of a few digits that loses its last one
// another valid number: nothing on the line tells them apart (the protocol has no checksum),
// so those bytes are not swept.
std::size_t FreeTextFrom(const Answer& a) {
  const std::string& c = a.command;
  if (c.rfind("MNA 0,", 0) == 0 || c.rfind("DMN ", 0) == 0 || c.rfind("DM ", 0) == 0)
    return c.size() + 1;
  for (const char* text : {"MYC", "MES", "STAT 1", "SMSG", "MPNA 1", "UMSG", "DL", "TXI"})
    if (c == text) return c.size() + 1;
  return std::string::npos;
}

struct Case {
  std::string name;
  AnswerFault fault;
};

std::vector<Case> Cases(const std::vector<Answer>& answers,
                        const std::vector<std::pair<std::string, std::size_t>>& targets,
                        bool data) {
  std::vector<Case> cases;
  for (const auto& [target, most] : targets) {
    // "=BC": that command exactly; "?NAR ": only where the market has it.
    const bool exact = target[0] == '=';
    const bool optional = target[0] == '?';
    const std::string prefix = exact || optional ? target.substr(1) : target;
    const std::vector<long> found = Find(answers, prefix, exact, data, most);
    EXPECT_TRUE(optional || !found.empty()) << prefix;
    for (long n : found) {
      const Answer& a = answers[static_cast<std::size_t>(n)];
      const std::size_t length = a.line.size();
      const std::string where = "'" + a.line + "' (answer " + std::to_string(n) + ")";
      for (const char* stray : {"N", "", "?", "#@!", "\x01\x02", "MR"})
        cases.push_back({where + " after the stray line '" + stray + "'",
                         {AnswerFault::Kind::InjectLine, n, 0, stray}});
      const std::size_t text = data ? FreeTextFrom(a) : std::string::npos;
      for (std::size_t at = 0; at <= length; ++at) {
        cases.push_back(
            {where + " split before " + std::to_string(at), {AnswerFault::Kind::Split, n, at, {}}});
        if (at >= text && at < length) continue;
        // The market type's repeater-hold digit and the voice option may be empty (a radio
        // without them): a lost one leaves a valid answer.
        if (a.command == "TYD" && at == 11 && a.line.compare(0, 11, "TYD 1,2,0F,") == 0) continue;
        if (a.command == "VS3" && at == 4) continue;
        cases.push_back(
            {where + " flipped at " + std::to_string(at), {AnswerFault::Kind::Flip, n, at, {}}});
        cases.push_back(
            {where + " lost byte " + std::to_string(at), {AnswerFault::Kind::Drop, n, at, {}}});
      }
    }
  }
  return cases;
}

class FaultSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(FaultSweep, ADamagedReadIsExactlyTheCleanOneOrAFailure) {
  const char* type = GetParam();
  SimulatedRadio plan({.typeString = type});
  plan.Memory() = DemoDocument(type);
  RadioImage clean;
  ReadSequence cleanRead(clean, TransferMode::All);
  const std::vector<Answer> answers = CleanAnswers(cleanRead, plan);

  const std::vector<Case> cases = Cases(
      answers, {{"TYD", 1},     {"VS3", 1},    {"=FL", 1},      {"=DL", 1},      {"MR 0,0,", 3},
                {"MR 0,1,", 2}, {"MNA 0,", 2}, {"MR 0,0,L", 1}, {"MR 0,1,L", 1}, {"CR 0,0", 1},
                {"CR 1,0", 1},  {"VR ", 3},    {"PC ", 2},      {"PV ", 2},      {"?NAR ", 3},
                {"DM ", 2},     {"DMN ", 2},   {"=BC", 1},      {"=MUTE", 1},    {"=BEP", 1},
                {"SSQ 0", 1},   {"=MYC", 1},   {"STAT 1", 1},   {"SMSG", 1}},
      true);
  int exact = 0;
  for (const Case& c : cases) {
    SimulatedRadio radio({.typeString = type, .faults = {c.fault}});
    radio.Memory() = DemoDocument(type);
    RadioImage image;
    ReadSequence read(image, TransferMode::All);
    const Outcome run = DriveOnTheLine(read, radio);
    ASSERT_EQ(radio.FaultsDone(), 1) << c.name;
    if (run.end.kind == TransferAction::Kind::Fail) {
      EXPECT_TRUE(run.end.failure == TransferFailure::Timeout ||
                  run.end.failure == TransferFailure::WrongRadio)
          << c.name;
      continue;
    }

    ASSERT_EQ(run.end.kind, TransferAction::Kind::Finish) << c.name;
    EXPECT_TRUE(image == clean) << "a changed document reported as read: " << c.name;
    ++exact;
  }
  // Most damage is mended on the way (asked again, or the late answer taken); the rest fails.
  EXPECT_GT(exact, static_cast<int>(cases.size()) / 2) << exact << " of " << cases.size();
}

TEST_P(FaultSweep, ADamagedWriteArrivesWholeOrFailsAndItsNoiseIsCounted) {
  const char* type = GetParam();
  const RadioImage document = DemoDocument(type);
  SimulatedRadio plan({.typeString = type});
  WriteSequence cleanWrite(document, TransferMode::All);
  const std::vector<Answer> answers = CleanAnswers(cleanWrite, plan);
  const RadioImage written = plan.Memory();

  const std::vector<Case> cases = Cases(answers,
                                        {{"=BCN", 1},
                                         {"=ID", 1},
                                         {"TYD", 1},
                                         {"PV ", 1},
                                         {"MW 0,0,", 2},
                                         {"MNA 0,", 1},
                                         {"CW 0,1", 1},
                                         {"VW ", 1},
                                         {"?NAR ", 1},
                                         {"DMN ", 1},
                                         {"MUTE ", 1}},
                                        false);
  int counted = 0;
  int damagedAndDone = 0;
  for (const Case& c : cases) {
    SimulatedRadio radio({.typeString = type, .faults = {c.fault}});
    WriteSequence write(document, TransferMode::All);
    const Outcome run = DriveOnTheLine(write, radio);
    if (run.end.kind == TransferAction::Kind::Fail) continue;
    ASSERT_EQ(run.end.kind, TransferAction::Kind::Finish) << c.name;
    // Only answers were damaged: every command reached the radio.
    EXPECT_TRUE(radio.Memory() == written) << c.name;
    ++damagedAndDone;
    if (write.NoiseCount() > 0) ++counted;
  }
  // Damage that leaves bytes no radio sends, or a line that echoes nothing, is seen.
  EXPECT_GT(counted, damagedAndDone / 4) << counted << " of " << damagedAndDone;
}

INSTANTIATE_TEST_SUITE_P(Radios, FaultSweep, ::testing::Values(kEuropeWideType, kUsaType),
                         MarketTestName);

}  // namespace
}  // namespace orb::test
