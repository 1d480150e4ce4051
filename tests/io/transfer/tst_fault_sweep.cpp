// Damaged answers over a real pseudo-terminal: the transfer session cuts the bytes into lines,
// hands a stray line and the answer behind it on in order, waits on after a lone carriage return
// and ends a line that never ends by the answer timer. The full sweep of every fault kind over
// every section runs on the sequences themselves (tests/core/transfer/FaultSweepTest.cpp); this
// is the same promise end to end: a read gives exactly the clean result or fails, and a write
// that met noise says so.

#include <QEventLoop>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MapSettingsStore.h"
#include "support/RadioOnPty.h"
#include "transfer/CommandTables.h"
#include "transfer/ReadSequence.h"
#include "transfer/TransferSession.h"
#include "transfer/WriteSequence.h"

using orb::AnswerFault;
using orb::RadioImage;
using orb::RadioOnPty;
using orb::TransferMode;
using orb::TransferSession;

namespace {

constexpr char kUsa[] = "1,2,0F,1,,1";
// The simulated radio answers at once, so a line left waiting is known to be dead long before
// the two seconds a real radio is given.
constexpr int kAnswerTimeoutMs = 400;

// True when the session finished, false when it failed (or hung, which fails the test too).
bool Run(TransferSession& session, const std::function<void()>& start, bool& ended) {
  bool finished = false;
  ended = false;
  QEventLoop loop;
  QObject::connect(&session, &TransferSession::Finished, &loop, [&] {
    finished = ended = true;
    loop.quit();
  });
  QObject::connect(&session, &TransferSession::Failed, &loop, [&] {
    ended = true;
    loop.quit();
  });
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  start();
  loop.exec();
  return finished;
}

// One answer of a clean exchange: the command it answers, the line, and where its payload
// begins (the part a radio fills with free text such as a name starts there).
struct Answer {
  std::string command;
  std::string line;
};

// The commands and answers of a clean exchange, numbered from 1 as the radio counts them.
template <class Sequence>
std::vector<Answer> CleanExchange(Sequence& sequence, orb::SimulatedRadio& radio) {
  std::vector<Answer> answers(1);
  orb::TransferAction action = sequence.Start();
  while (action.kind == orb::TransferAction::Kind::Send) {
    const std::string line = *radio.Answer(action.command);
    answers.push_back({action.command, line});
    action = sequence.OnAnswer(line + "\r");
  }
  return answers;
}

// The first answer whose command begins with `prefix` and that is not "N" (and, for a read,
// carries data beyond the command it repeats); answers count from 1 as the radio counts them.
long Find(const std::vector<Answer>& answers, const std::string& prefix, bool data) {
  for (std::size_t i = 1; i < answers.size(); ++i)
    if (answers[i].command.rfind(prefix, 0) == 0 && answers[i].line != "N" &&
        (!data || answers[i].line.size() > answers[i].command.size() + 1))
      return static_cast<long>(i);
  return -1;
}

struct Case {
  std::string name;
  const char* target;  // the first answer with data to this command
  AnswerFault::Kind kind;
  std::size_t position;
  std::string text;
  bool atCarriageReturn = false;  // the fault hits the carriage return that ends the answer
};

const Case kReadCases[] = {
    {"stray N before a channel", "MR 0,0,", AnswerFault::Kind::InjectLine, 0, "N"},
    {"stray N before a DTMF name", "DMN ", AnswerFault::Kind::InjectLine, 0, "N"},
    {"lone carriage return before a VFO", "VR ", AnswerFault::Kind::InjectLine, 0, ""},
    {"junk before a menu item", "MUTE", AnswerFault::Kind::InjectLine, 0, "#@!"},
    {"channel cut after its number", "MR 0,0,", AnswerFault::Kind::Split, 10, {}},
    {"channel cut in its frequency", "MR 0,0,", AnswerFault::Kind::Split, 15, {}},
    {"blank in a frequency", "MR 0,0,", AnswerFault::Kind::Flip, 14, {}},
    {"frequency one digit short", "MR 0,0,", AnswerFault::Kind::Drop, 14, {}},
    {"name cut in two", "MNA 0,", AnswerFault::Kind::Split, 11, {}},
    {"carriage return lost", "CR 0,0", AnswerFault::Kind::Drop, 0, {}, true},
};

}  // namespace

class FaultSweepTest : public QObject {
  Q_OBJECT

  orb::MapSettingsStore noSettings_;

 private slots:
  void aDamagedReadIsEitherExactOrAFailure() {
    orb::SimulatedRadio plan({.typeString = kUsa});
    plan.Memory() = orb::DemoDocument(kUsa);
    RadioImage planned;
    orb::ReadSequence sequence(planned, TransferMode::All);
    const std::vector<Answer> answers = CleanExchange(sequence, plan);

    RadioImage clean;
    {
      RadioOnPty pty({.typeString = kUsa}, orb::DemoDocument(kUsa));
      QVERIFY(pty.Opened());
      TransferSession session(noSettings_);
      bool ended = false;
      QVERIFY(Run(
          session,
          [&] {
            session.StartRead(clean, TransferMode::All, pty.Port(), orb::TBaudRate::__57600bps);
          },
          ended));
      QVERIFY(clean == planned);
    }

    QStringList wrong;
    int exact = 0;
    for (const Case& c : kReadCases) {
      const long n = Find(answers, c.target, true);
      QVERIFY2(n > 0, c.target);
      AnswerFault fault{c.kind, n, c.position, c.text};
      if (c.atCarriageReturn) fault.position = answers[static_cast<std::size_t>(n)].line.size();
      RadioOnPty pty({.typeString = kUsa, .faults = {fault}}, orb::DemoDocument(kUsa));
      QVERIFY(pty.Opened());
      TransferSession session(noSettings_);
      session.SetAnswerTimeoutMs(kAnswerTimeoutMs);
      RadioImage image;
      bool ended = false;
      const bool finished = Run(
          session,
          [&] {
            session.StartRead(image, TransferMode::All, pty.Port(), orb::TBaudRate::__57600bps);
          },
          ended);
      QVERIFY2(ended, c.name.c_str());
      if (!finished) continue;
      ++exact;
      if (!(image == clean)) wrong << QString::fromStdString(c.name);
    }
    QVERIFY2(wrong.isEmpty(),
             qPrintable("changed documents reported as read: " + wrong.join("; ")));
    // A stray line, a cut answer and a lone carriage return are mended on the way.
    QVERIFY(exact >= 6);
  }

  void aWriteThatMetNoiseSaysSo() {
    // A radio that sends noise from its 400th answer on still lets the write run to its end
    // (a rejected command never stops it), but the noise is counted; a clean line counts none.
    const RadioImage document = orb::DemoDocument(kUsa);
    for (const long garbageAfter : {-1L, 400L}) {
      RadioOnPty pty({.typeString = kUsa, .garbageAfter = garbageAfter}, orb::DemoDocument(kUsa));
      QVERIFY(pty.Opened());
      TransferSession session(noSettings_);
      session.SetAnswerTimeoutMs(kAnswerTimeoutMs);
      bool ended = false;
      const bool finished = Run(
          session,
          [&] {
            session.StartWrite(document, TransferMode::All, pty.Port(), orb::TBaudRate::__57600bps);
          },
          ended);
      QVERIFY(ended);
      if (garbageAfter < 0) {
        QVERIFY(finished);
        QCOMPARE(session.NoiseCount(), 0);
      } else {
        QVERIFY(session.NoiseCount() > 0);
      }
    }
  }
};

QTEST_GUILESS_MAIN(FaultSweepTest)
#include "tst_fault_sweep.moc"
