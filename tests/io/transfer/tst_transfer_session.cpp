// Reads and writes over a real pseudo-terminal: TransferSession and TKComm on one end, the
// simulated radio on the other, serving from its own thread.

#include <unistd.h>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "image/MarketType.h"
#include "serial/TKComm.h"
#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"
#include "support/MapSettingsStore.h"
#include "support/RadioOnPty.h"
#include "transfer/TransferSession.h"

using orb::RadioImage;
using orb::TransferMode;
using orb::TransferSession;
using Failure = orb::TransferSession::Failure;

using orb::RadioOnPty;

namespace {

// Three type strings the simulated radio reports about itself; each test picks one for the radio
// and, where it needs one, for the demo document, so a mismatch between the two is chosen on
// purpose.
constexpr char kUsa[] = "1,2,0F,1,,1";
constexpr char kEuropeWide[] = "1,3,07,,,1";
constexpr char kGeneral[] = "1,1,03,,,";

// How a session ended. Failure is meaningful only when failed is true. Endings counts every
// Finished or Failed signal, so a test can prove exactly one arrived.
struct Outcome {
  bool finished = false;
  bool failed = false;
  Failure failure = Failure::Cancelled;
  QString message;
  int endings = 0;
};

// Waits for the session's one ending signal (or gives up after 20 s).
Outcome Await(TransferSession& session, const std::function<void()>& start) {
  // Starts an outcome with no ending; if the 20 s timer fires first, finished and failed both stay
  // false and endings stays 0, so the checks that follow fail instead of the test hanging.
  Outcome outcome;
  QEventLoop loop;
  // The loop is the context of both connections, so they are dropped when the loop is destroyed on
  // return and a later Await on the same session does not count earlier handlers.
  QObject::connect(&session, &TransferSession::Finished, &loop, [&] {
    outcome.finished = true;
    ++outcome.endings;
    loop.quit();
  });
  QObject::connect(&session, &TransferSession::Failed, &loop,
                   [&](Failure failure, const QString& message) {
                     outcome.failed = true;
                     outcome.failure = failure;
                     outcome.message = message;
                     ++outcome.endings;
                     loop.quit();
                   });
  // A safety limit well above any transfer in these tests; quitting here leaves the outcome empty.
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  // The handlers are connected before start runs, so an ending signalled from within start is
  // still counted.
  start();
  loop.exec();
  return outcome;
}

// Compares fields 0 through lastField of one record in two images, so lastField 17 checks 18
// fields. On the first difference it logs both whole records and stops.
bool SameRecords(const RadioImage& a, const RadioImage& b, orb::RecordKind kind, int index,
                 int lastField) {
  for (int field = 0; field <= lastField; ++field)
    if (a.GetRecordField(kind, index, field) != b.GetRecordField(kind, index, field)) {
      qWarning("slot %d field %d: '%s' vs '%s'", index, field, a.GetRecord(kind, index).c_str(),
               b.GetRecord(kind, index).c_str());
      return false;
    }
  return true;
}

}  // namespace

class TransferSessionTest : public QObject {
  Q_OBJECT

  // The tests name their ports by device path, so no binding of COM1..COM4 is read.
  orb::MapSettingsStore noSettings_;

 private slots:
  // Points XDG_CONFIG_HOME at a temporary directory for the whole run, so whatever the code reads
  // or writes under the user's config home lands there; configHome_ keeps that directory alive as
  // long as the test object.
  void initTestCase() {
    QVERIFY(configHome_.isValid());
    qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
  }

  void fullReadIntoAnEmptyImageReproducesTheRadio() {
    // The radio reports voice flag "1" and is filled with the demo document, so the read has real
    // data to bring back.
    RadioOnPty pty({.typeString = kUsa, .voice = "1"});
    QVERIFY(pty.Opened());
    pty.radio.Memory() = orb::DemoDocument(kUsa);
    RadioImage image;
    TransferSession session(noSettings_);
    QSignalSpy progress(&session, &TransferSession::Progress);
    const Outcome outcome = Await(session, [&] {
      session.StartRead(image, TransferMode::All, pty.Port(), orb::TBaudRate::__57600bps);
    });
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.endings, 1);
    // The simulated radio serves from its own thread; stopping it first means its memory is read
    // here only after it stops serving.
    pty.Stop();
    const RadioImage& radio = pty.radio.Memory();
    QCOMPARE(image.GetMarketTypeRecord(), std::string(kUsa));
    QCOMPARE(image.GetVoiceFlag(), std::string("1"));
    QCOMPARE(image.GetBandLimitRecord(8), std::string("00800,01299"));
    // Memory slots count from 1 up to and including kLastMemoryIndex, while VFO bands and DTMF
    // slots count from 0.
    for (int i = 1; i <= orb::kLastMemoryIndex; ++i)
      QVERIFY(SameRecords(radio, image, orb::RecordKind::Memory, i, 17));
    for (int band = 0; band < orb::kBandCount; ++band)
      QVERIFY(SameRecords(radio, image, orb::RecordKind::Vfo, band, 17));
    for (int d = 0; d < orb::kDtmfSlotCount; ++d)
      QVERIFY(SameRecords(radio, image, orb::RecordKind::Dtmf, d, 2));
    QCOMPARE(image.GetPacketMenuItem(10), radio.GetPacketMenuItem(10));
    QCOMPARE(image.GetAerolinkMenuItem(0), std::string("N0CALL-7"));
    // The progress bar ends full.
    QVERIFY(!progress.isEmpty());
    // Progress carries a position and a total; the last signal having them equal shows the bar
    // reached the end.
    QCOMPARE(progress.last().at(0).toInt(), progress.last().at(1).toInt());
  }

  void fullWriteLeavesTheRadioHoldingTheDocument() {
    // The radio starts with nothing loaded, so after the write every compared record must have
    // come from the document, sent at 9600 baud.
    RadioOnPty pty({.typeString = kEuropeWide});
    QVERIFY(pty.Opened());
    const RadioImage document = orb::DemoDocument(kEuropeWide);
    TransferSession session(noSettings_);
    const Outcome outcome = Await(session, [&] {
      session.StartWrite(document, TransferMode::All, pty.Port(), orb::TBaudRate::___9600bps);
    });
    QVERIFY(outcome.finished);
    pty.Stop();
    const RadioImage& radio = pty.radio.Memory();
    for (int i = 1; i <= orb::kLastMemoryIndex; ++i)
      QVERIFY(SameRecords(document, radio, orb::RecordKind::Memory, i, 17));
    for (int c = 0; c < 2; ++c) QVERIFY(SameRecords(document, radio, orb::RecordKind::Call, c, 17));
    for (int band = 0; band < orb::kBandCount; ++band) {
      QVERIFY(SameRecords(document, radio, orb::RecordKind::Vfo, band, 17));
      QCOMPARE(radio.GetNarrowFlag(band), document.GetNarrowFlag(band));
    }
    QCOMPARE(radio.GetRadioMenuItem(1), document.GetRadioMenuItem(1));
    // Checked against a fixed text rather than against the document.
    QCOMPARE(radio.GetRadioMenuItem(10), std::string("ORB Q480"));
    QCOMPARE(radio.GetPacketMenuItem(42), document.GetPacketMenuItem(42));
  }

  void oneSessionRunsTransfersOneAfterAnother() {
    // The dialogs keep their session for the life of the program.
    RadioOnPty pty({.typeString = kGeneral});
    QVERIFY(pty.Opened());
    const RadioImage document = orb::DemoDocument(kGeneral);
    RadioImage image;
    TransferSession session(noSettings_);
    QVERIFY(Await(session, [&] {
              session.StartWrite(document, TransferMode::Memory, pty.Port(),
                                 orb::TBaudRate::___9600bps);
            }).finished);
    // The second StartRead comes while the first is still running; the single ending and the empty
    // menu item below show it had no effect.
    const Outcome read = Await(session, [&] {
      session.StartRead(image, TransferMode::Memory, pty.Port(), orb::TBaudRate::___9600bps);
      session.StartRead(image, TransferMode::All, pty.Port(), orb::TBaudRate::___9600bps);
    });
    QVERIFY(read.finished);
    QCOMPARE(read.endings, 1);
    QCOMPARE(image.GetMemoryRecord(150), document.GetMemoryRecord(150));
    // The second start was ignored: a memory read leaves the (empty) menu items untouched.
    QCOMPARE(image.GetRadioMenuItem(10), std::string());
  }

  void silentRadioEndsWithATimeoutAndAClosedPort() {
    // The radio answers 30 commands and then stays silent, so the 31st command is the one that
    // times out, which is why CommandCount is 31.
    RadioOnPty pty({.typeString = kGeneral, .muteAfter = 30});
    QVERIFY(pty.Opened());
    RadioImage image;
    TransferSession session(noSettings_);
    const Outcome outcome = Await(session, [&] {
      session.StartRead(image, TransferMode::All, pty.Port(), orb::TBaudRate::___9600bps);
    });
    QVERIFY(outcome.failed);
    QCOMPARE(outcome.failure, Failure::Timeout);
    // The message the radio's users know, and under it what to check.
    QCOMPARE(outcome.message.section('\n', 0, 0), QString("Communication timeout error."));
    QVERIFY(
        outcome.message.section('\n', 1).contains(QStringLiteral("check that the radio is on")));
    QCOMPARE(session.CommandCount(), 31L);
    // The port is free again.
    orb::TKComm probe(noSettings_);
    QVERIFY(probe.CheckCommportValid(pty.Port()));
  }

  void anotherModelIsRefused() {
    // Same market as the radio type, but a different model name in its identity answer.
    RadioOnPty pty({.typeString = kGeneral, .id = "XR-Q470"});
    QVERIFY(pty.Opened());
    RadioImage image;
    TransferSession session(noSettings_);
    const Outcome outcome = Await(session, [&] {
      session.StartRead(image, TransferMode::Menu, pty.Port(), orb::TBaudRate::___9600bps);
    });
    QCOMPARE(outcome.failure, Failure::WrongRadio);
    QCOMPARE(outcome.message, QString("The radio is invalid.\nPlease check and try again."));
  }

  void writeToARadioOfAnotherMarketWritesNothing() {
    // mkstemp creates the file and fills in the X characters; only the path is kept, and the pty
    // writes each command the radio receives there, one per line.
    char logPath[] = "/tmp/orb-session-log-XXXXXX";
    close(mkstemp(logPath));
    RadioOnPty pty({.typeString = kUsa}, {.logPath = logPath});
    QVERIFY(pty.Opened());
    const RadioImage before = pty.radio.Memory();
    const RadioImage document = orb::DemoDocument(kGeneral);
    TransferSession session(noSettings_);
    const Outcome outcome = Await(session, [&] {
      session.StartWrite(document, TransferMode::All, pty.Port(), orb::TBaudRate::___9600bps);
    });
    QCOMPARE(outcome.failure, Failure::WrongRadio);
    pty.Stop();
    // The radio reports the USA market but the document is General, so its memory must be
    // untouched, and the last command it got is the type query that revealed the mismatch.
    QVERIFY(pty.radio.Memory() == before);
    std::ifstream log(logPath);
    std::string line, last;
    while (std::getline(log, line)) last = line;
    QCOMPARE(last, std::string("TYD"));
    std::remove(logPath);
  }

  void tncInPacketModeAndAStubbornBeaconStillGiveAFullRead() {
    char logPath[] = "/tmp/orb-session-log-XXXXXX";
    close(mkstemp(logPath));
    // A radio in packet mode with a beacon that ignores the first order to stop; the log should
    // show "BCN 0" sent twice before the identity query.
    RadioOnPty pty({.typeString = kGeneral, .beaconOn = true, .stubbornBeacon = 2},
                   {.logPath = logPath});
    QVERIFY(pty.Opened());
    // Item 23 is set to 2 on the radio before the read, yet the read is expected to yield 0.
    pty.radio.Memory().SetRadioMenuItem(23, "2");
    RadioImage image;
    TransferSession session(noSettings_);
    const Outcome outcome = Await(session, [&] {
      session.StartRead(image, TransferMode::Menu, pty.Port(), orb::TBaudRate::___9600bps);
    });
    QVERIFY(outcome.finished);
    std::ifstream log(logPath);
    std::vector<std::string> sent;
    for (std::string line; std::getline(log, line);) sent.push_back(line);
    const std::vector<std::string> prologue = {"TC 1", "TNC",   "TNC 0", "AI 0",
                                               "BCN",  "BCN 0", "BCN 0", "ID"};
    QVERIFY(sent.size() > prologue.size());
    // Only the first eight commands are compared; the menu read follows them.
    QCOMPARE(std::vector<std::string>(sent.begin(), sent.begin() + 8), prologue);
    QCOMPARE(image.GetRadioMenuItem(23), std::string("0"));
    std::remove(logPath);
  }

  void cancelClosesThePortOnceAndSendsNothingMore() {
    // A one-millisecond answer delay keeps each command waiting long enough for the cancel to land
    // between command and answer.
    RadioOnPty pty({.typeString = kUsa}, {.latencyMs = 1});
    QVERIFY(pty.Opened());
    pty.radio.Memory() = orb::DemoDocument(kUsa);
    RadioImage image;
    TransferSession session(noSettings_);
    // Cancel while a command waits for its answer.
    long sentAtCancel = -1;
    bool scheduled = false;
    // Progress fires many times; the scheduled flag makes sure only one cancel is queued, once
    // position reaches 20. The zero-delay timer runs the cancel from the event loop, outside the
    // Progress signal.
    connect(&session, &TransferSession::Progress, this, [&](int position, int) {
      if (position < 20 || scheduled) return;
      scheduled = true;
      QTimer::singleShot(0, this, [&] {
        sentAtCancel = session.CommandCount();
        session.Cancel();
      });
    });
    const Outcome outcome = Await(session, [&] {
      session.StartRead(image, TransferMode::All, pty.Port(), orb::TBaudRate::___9600bps);
    });
    QCOMPARE(outcome.endings, 1);
    QCOMPARE(outcome.failure, Failure::Cancelled);
    // Equal counts before and after the cancel mean no command left the session afterwards, and
    // the radio's own count below shows none was in flight unseen.
    QCOMPARE(session.CommandCount(), sentAtCancel);
    QVERIFY(!session.IsRunning());
    orb::TKComm probe(noSettings_);
    QVERIFY(probe.CheckCommportValid(pty.Port()));
    pty.Stop();
    QCOMPARE(pty.radio.CommandCount(), sentAtCancel);
  }

  void noiseFromTheRadioEndsTheTransferAsATimeout() {
    // Noise starting at answer 2 arrives before the identity check and gives WrongRadio; noise
    // from answer 40 or 300 comes during the data and gives Timeout.
    for (long from : {2L, 40L, 300L}) {
      RadioOnPty pty({.typeString = kUsa, .garbageAfter = from});
      QVERIFY(pty.Opened());
      RadioImage image;
      TransferSession session(noSettings_);
      const Outcome outcome = Await(session, [&] {
        session.StartRead(image, TransferMode::All, pty.Port(), orb::TBaudRate::___9600bps);
      });
      QCOMPARE(outcome.endings, 1);
      // Noise before "ID" is another model; after it, a data answer that is noise is asked for
      // once more, and the second ends the read as a radio that stopped answering would.
      QVERIFY(!outcome.finished);
      QCOMPARE(outcome.failure, from < 5 ? Failure::WrongRadio : Failure::Timeout);
      if (from >= 5)
        QCOMPARE(outcome.message.section('\n', 0, 0),
                 QStringLiteral("Communication timeout error."));
      QVERIFY(!session.IsRunning());
    }
  }

  void radioVanishingMidTransferStopsIt() {
    // Held in a unique_ptr so the pty can be destroyed in the middle of the transfer; Port is read
    // in the start lambda before that happens.
    auto pty = std::make_unique<RadioOnPty>(orb::SimulatedRadioOptions{.typeString = kUsa});
    QVERIFY(pty->Opened());
    RadioImage image;
    TransferSession session(noSettings_);
    connect(&session, &TransferSession::Progress, this, [&](int position, int) {
      // The pty check skips scheduling once it is gone, but several Progress signals before the
      // timer fires may queue more than one reset, and resetting an empty pointer does nothing.
      if (position >= 50 && pty) QTimer::singleShot(0, this, [&] { pty.reset(); });
    });
    const Outcome outcome = Await(session, [&] {
      session.StartRead(image, TransferMode::All, pty->Port(), orb::TBaudRate::___9600bps);
    });
    QCOMPARE(outcome.endings, 1);
    QCOMPARE(outcome.failure, Failure::SerialError);
    // The serial component's own text, as for an unplugged adapter, and under it in plain words
    // what probably happened.
    QCOMPARE(outcome.message.section('\n', 1),
             QStringLiteral("The radio or the cable stopped answering: check that the cable is "
                            "plugged in and the radio is on."));
    // The first line is one of two texts from the serial component, depending on whether the read
    // or the write broke first, or the port was no longer open.
    QVERIFY2(QRegularExpression("^(Communication (Read|Write) Error  ErrorMask=\\d+|Have not "
                                "started communications)$")
                 .match(outcome.message.section('\n', 0, 0))
                 .hasMatch(),
             qPrintable(outcome.message));
    QVERIFY(!session.IsRunning());
  }

  void missingPortIsReportedAsUnusable() {
    RadioImage image;
    TransferSession session(noSettings_);
    const Outcome outcome = Await(session, [&] {
      // A device path that does not exist must fail before any command is sent.
      session.StartRead(image, TransferMode::All, "/dev/orb-no-such-port",
                        orb::TBaudRate::___9600bps);
    });
    QCOMPARE(outcome.failure, Failure::PortUnusable);
    QCOMPARE(outcome.message, QString("COM port is invalid.\nPlease check and try again."));
  }

 private:
  // Temporary config home set by initTestCase; removed with the test object.
  QTemporaryDir configHome_;
};

QTEST_GUILESS_MAIN(TransferSessionTest)
#include "tst_transfer_session.moc"
