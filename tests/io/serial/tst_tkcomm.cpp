// The serial component against a pseudo-terminal: the test holds the master side, where the
// radio would be, and TKComm opens the slave path as its port.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <map>
#include <string>

#include "image/SettingsStore.h"
#include "serial/TKComm.h"
#include "support/MapSettingsStore.h"

using namespace orb;

namespace {

constexpr char kOpenFailed[] = "CommOpen Error,invalid HANDLE:0xFFFFFFFF";
constexpr char kNotStarted[] = "Have not started communications";

// The test keeps its own slave descriptor open for the whole test, so the master side reads
// cleanly while TKComm has the port closed.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    termios raw{};
    cfmakeraw(&raw);
    char name[128] = {};
    if (::openpty(&master_, &slave_, name, &raw, nullptr) == 0)
      path_ = QString::fromLocal8Bit(name);
  }
  ~PseudoTerminal() {
    CloseMaster();
    if (slave_ >= 0) ::close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool Ok() const { return master_ >= 0 && slave_ >= 0; }
  QString Path() const { return path_; }
  int Slave() const { return slave_; }

  // What the radio sends.
  void Send(const QByteArray& bytes) {
    QCOMPARE(::write(master_, bytes.constData(), bytes.size()), qsizetype(bytes.size()));
  }

  // What the program sent: up to `count` bytes, waiting at most `timeoutMs` for each piece.
  QByteArray Receive(int count, int timeoutMs = 2000) {
    QByteArray bytes;
    while (bytes.size() < count) {
      pollfd fd{master_, POLLIN, 0};
      if (::poll(&fd, 1, timeoutMs) <= 0) break;
      char chunk[4096];
      const ssize_t n =
          ::read(master_, chunk, std::min<qsizetype>(sizeof chunk, count - bytes.size()));
      if (n <= 0) break;
      bytes.append(chunk, n);
    }
    return bytes;
  }

  // The radio is unplugged.
  void CloseMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  QString path_;
};

template <typename Action>
QString ThrownText(Action&& action) {
  try {
    action();
  } catch (const ECommError& error) {
    return QString::fromStdString(error.Message());
  }
  return QStringLiteral("(nothing thrown)");
}

// The configuration the transfer dialogs use.
void ConfigureForRadio(TKComm& comm, const QString& path) {
  comm.SetFlowControl(TFlowControl::RtsCts);
  comm.SetEventType(TEventType::CharEvent);
  comm.SetEventChar(13);
  comm.SetInBuffSize(1024);
  comm.SetOutBuffSize(1024);
  comm.SetXonSendSize(256);
  comm.SetXoffSendSize(768);
  comm.SetPortName(path);
}

termios LineSettings(int fd) {
  termios settings{};
  ::tcgetattr(fd, &settings);
  return settings;
}

}  // namespace

class TestTKComm : public QObject {
  Q_OBJECT

 private:
  // The tests name their ports by device path, so no binding of COM1..COM4 is read.
  MapSettingsStore noSettings_;

 private slots:
  void defaultsAreThoseOfTheComponent();
  void openAndCloseStates();
  void closedPortRefusesReadsAndWrites();
  void writtenBytesReachTheLineUnchanged();
  void writeMustBeSmallerThanFreeTransmitQueue();
  void staleInputIsDroppedAtOpen();
  void heldBackOutputTimesOutAndIsDiscardedAtClose();
  void readWaitsForBytesThenTimesOut();
  void charEventOnlyWhenCarriageReturnArrives();
  void rxEventOnlyAtThreshold();
  void endlessLineCannotGrowTheReceiveQueue();
  void eventsAreNeverNestedInsideTheHandler();
  void closingStopsEvents();
  void openAppliesLineSettings();
  void lineSettingsChangeAnOpenPortAtOnce();
  void commPortSetWhileOpenDoesNotMoveThePort();
  void checkCommportValid();
  void portHeldByAnotherComponentCannotBeOpened();
  void comNamesResolveThroughSettings();
  void unpluggedDeviceIsReportedOnceAndClosed();
  void unpluggedDeviceDuringReadThrows();
};

void TestTKComm::defaultsAreThoseOfTheComponent() {
  TKComm comm(noSettings_);
  QCOMPARE(comm.CommPort(), TCommPort::Com1);
  QCOMPARE(comm.PortName(), QStringLiteral("COM1"));
  QCOMPARE(comm.BaudRate(), TBaudRate::___9600bps);
  QCOMPARE(comm.Parity(), TParity::None);
  QCOMPARE(comm.ByteSize(), TByteSize::_8bit);
  QCOMPARE(comm.StopBits(), TStopBits::_1bit);
  QCOMPARE(comm.FlowControl(), TFlowControl::Disable);
  QCOMPARE(comm.EventType(), TEventType::RxEvent);
  QCOMPARE(comm.InBuffSize(), 4096u);
  QCOMPARE(comm.OutBuffSize(), 4096u);
  QCOMPARE(comm.RxThreshold(), 256u);
  QCOMPARE(comm.RxStartSize(), std::uint16_t(1024));
  QCOMPARE(comm.RxStopSize(), std::uint16_t(2048));
  QCOMPARE(comm.EventChar(), std::uint16_t(65));
  comm.SetCommPort(TCommPort::Com4);
  QCOMPARE(comm.PortName(), QStringLiteral("COM4"));
  comm.SetPortName(QStringLiteral("com2"));
  QCOMPARE(comm.CommPort(), TCommPort::Com2);
  QCOMPARE(comm.PortName(), QStringLiteral("COM2"));
}

void TestTKComm::openAndCloseStates() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  QSignalSpy events(&comm, &TKComm::OnCommEvent);

  QVERIFY(!comm.GetPortStatus());
  QCOMPARE(comm.CountInBuff(), -1);
  QCOMPARE(comm.CountOutBuff(), -1);
  comm.CloseCommport();  // closing a closed port is harmless
  QVERIFY(!comm.GetPortStatus());

  comm.OpenCommport();
  QVERIFY(comm.GetPortStatus());
  QCOMPARE(comm.CountInBuff(), 0);
  QCOMPARE(comm.CountOutBuff(), 0);
  comm.OpenCommport();  // a second open changes nothing: still one receiver
  QVERIFY(comm.GetPortStatus());
  pty.Send("ID XR-Q480\r");
  QTRY_COMPARE(events.count(), 1);
  QCOMPARE(events.at(0).at(0).toInt(), 11);
  QCOMPARE(comm.ReadStringData(11), std::string("ID XR-Q480\r"));

  comm.CloseCommport();
  QVERIFY(!comm.GetPortStatus());
  QCOMPARE(comm.CountInBuff(), -1);
  // The port is free again and reopens.
  comm.OpenCommport();
  QVERIFY(comm.GetPortStatus());
}

void TestTKComm::closedPortRefusesReadsAndWrites() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  char buffer[4] = {};
  for (int round = 0; round < 2; ++round) {  // never opened, then opened and closed again
    QCOMPARE(ThrownText([&] { comm.ReadData(buffer, 4); }), QString(kNotStarted));
    QCOMPARE(ThrownText([&] { comm.ReadStringData(1); }), QString(kNotStarted));
    QCOMPARE(ThrownText([&] { comm.WriteData("TC 1\r", 5); }), QString(kNotStarted));
    QCOMPARE(ThrownText([&] { comm.WriteStringData("TC 1\r"); }), QString(kNotStarted));
    comm.OpenCommport();
    comm.CloseCommport();
  }
  QCOMPARE(pty.Receive(1, 0), QByteArray());
}

void TestTKComm::writtenBytesReachTheLineUnchanged() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();
  // A pseudo-terminal refuses the low-latency request; the port works all the same.
  QVERIFY(!comm.LowLatencyEnabled());
  // Raw bytes: no CR/LF translation, 8-bit characters pass.
  const std::string command = "MNA 0,001,\xC6\xB1\n\r";
  comm.WriteStringData(command);
  QCOMPARE(pty.Receive(int(command.size())), QByteArray::fromStdString(command));
  QCOMPARE(comm.CountOutBuff(), 0);
}

void TestTKComm::writeMustBeSmallerThanFreeTransmitQueue() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());  // OutBuffSize 1024
  comm.OpenCommport();
  const std::string full(1024, 'A');
  QCOMPARE(ThrownText([&] { comm.WriteStringData(full); }), QStringLiteral("Too much write data"));
  QCOMPARE(pty.Receive(1, 0), QByteArray());  // nothing of it was sent
  QVERIFY(comm.GetPortStatus());              // and the port stays open

  const std::string fits(1023, 'B');
  comm.WriteStringData(fits);
  QCOMPARE(pty.Receive(1023), QByteArray::fromStdString(fits));
}

void TestTKComm::staleInputIsDroppedAtOpen() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  pty.Send("stale answer\r");
  comm.OpenCommport();
  pty.Send("TC 1\r");
  QCOMPARE(comm.ReadStringData(5), std::string("TC 1\r"));
}

// Output the line holds back (as a radio holding CTS low does; here the terminal's output is
// suspended) makes the write time out, still counts against the transmit queue, and is
// discarded when the port closes (nothing of it reaches the radio later).
void TestTKComm::heldBackOutputTimesOutAndIsDiscardedAtClose() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();
  QCOMPARE(::tcflow(pty.Slave(), TCOOFF), 0);

  QCOMPARE(ThrownText([&] { comm.WriteStringData("TC 1\r"); }),
           QStringLiteral("Write data Timeout"));
  QVERIFY(comm.GetPortStatus());
  QCOMPARE(comm.CountOutBuff(), 5);
  // 1019 bytes would fit an empty queue of 1024, not one holding 5.
  QCOMPARE(ThrownText([&] { comm.WriteStringData(std::string(1019, 'A')); }),
           QStringLiteral("Too much write data"));

  comm.CloseCommport();
  QVERIFY(!comm.GetPortStatus());
  QCOMPARE(::tcflow(pty.Slave(), TCOON), 0);
  comm.OpenCommport();
  comm.WriteStringData("ID\r");
  QCOMPARE(pty.Receive(3), QByteArray("ID\r"));
}

void TestTKComm::readWaitsForBytesThenTimesOut() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();

  // Sent but not yet looked at by the event loop: the read fetches it.
  pty.Send("ABCD");
  QCOMPARE(comm.ReadStringData(4), std::string("ABCD"));

  pty.Send("E");
  QTRY_COMPARE(comm.CountInBuff(), 1);
  QCOMPARE(ThrownText([&] { comm.ReadStringData(3); }), QStringLiteral("Read data Timeout"));
  // What did arrive is kept, and the port stays open.
  QVERIFY(comm.GetPortStatus());
  QCOMPARE(comm.CountInBuff(), 1);
  QCOMPARE(comm.ReadStringData(1), std::string("E"));
  comm.ReadData(nullptr, 0);  // nothing to read returns at once
}

void TestTKComm::charEventOnlyWhenCarriageReturnArrives() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();
  QSignalSpy events(&comm, &TKComm::OnCommEvent);

  pty.Send("FL 00118");
  QTRY_COMPARE(comm.CountInBuff(), 8);
  pty.Send(",00136");
  QTRY_COMPARE(comm.CountInBuff(), 14);
  QCOMPARE(events.count(), 0);
  pty.Send(",0\r");
  QTRY_COMPARE(events.count(), 1);
  QCOMPARE(events.at(0).at(0).toInt(), 17);
  QCOMPARE(comm.ReadStringData(17), std::string("FL 00118,00136,0\r"));

  // Another event character counts the same way.
  comm.SetEventChar('\n');
  pty.Send("A\rB\n");
  QTRY_COMPARE(events.count(), 2);
  QCOMPARE(events.at(1).at(0).toInt(), 4);
}

void TestTKComm::endlessLineCannotGrowTheReceiveQueue() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());  // a queue of 1024 bytes
  comm.OpenCommport();
  QSignalSpy events(&comm, &TKComm::OnCommEvent);

  // A radio gone mad sends far more than the queue holds, without a carriage return.
  const QByteArray block(1000, 'x');
  for (int i = 0; i < 64; ++i) {
    pty.Send(block);
    QTest::qWait(1);
  }
  QTRY_COMPARE(comm.CountInBuff(), 1024);
  QTest::qWait(50);
  QCOMPARE(comm.CountInBuff(), 1024);
  QCOMPARE(events.count(), 0);
  // The line still ends: the carriage return gets in behind the first 1024 bytes.
  pty.Send("yyy\r");
  QTRY_COMPARE(events.count(), 1);
  QCOMPARE(events.at(0).at(0).toInt(), 1025);
  const std::string queued = comm.ReadStringData(1025);
  QCOMPARE(queued.substr(0, 1024), std::string(1024, 'x'));
  QCOMPARE(queued.back(), '\r');
}

void TestTKComm::rxEventOnlyAtThreshold() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  comm.SetPortName(pty.Path());
  comm.SetRxThreshold(8);
  comm.OpenCommport();
  QSignalSpy events(&comm, &TKComm::OnCommEvent);

  pty.Send("ABC\r");  // the event character means nothing to RxEvent
  QTRY_COMPARE(comm.CountInBuff(), 4);
  pty.Send("D");
  QTRY_COMPARE(comm.CountInBuff(), 5);
  QCOMPARE(events.count(), 0);
  pty.Send("EFG");
  QTRY_COMPARE(events.count(), 1);
  QCOMPARE(events.at(0).at(0).toInt(), 8);
}

void TestTKComm::eventsAreNeverNestedInsideTheHandler() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();

  // Each time the handler still runs when the radio's next answer arrives: while it writes the
  // next command, while it shows a (modal) message, while it reads. Every answer raises its own
  // event after the handler has returned.
  QList<int> counts;
  int depth = 0;
  bool nested = false;
  std::string received;
  QString failure;
  connect(&comm, &TKComm::OnCommEvent, this, [&](int count) {
    nested = nested || depth > 0;
    ++depth;
    try {
      received += comm.ReadStringData(count);
      if (counts.isEmpty()) {
        pty.Send("TWO\r");
        comm.WriteStringData("MR 0,0,002\r");
      } else if (counts.size() == 1) {
        pty.Send("THREE\r");
        QElapsedTimer waited;
        waited.start();
        while (comm.CountInBuff() < 6 && waited.elapsed() < 5000)
          QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        received += comm.ReadStringData(1);
      }
    } catch (const ECommError& error) {
      failure = QString::fromStdString(error.Message());
    }
    counts << count;
    --depth;
  });
  pty.Send("ONE\r");
  QTRY_COMPARE(counts.size(), 3);
  QCOMPARE(failure, QString());
  QVERIFY(!nested);
  QCOMPARE(counts, QList<int>({4, 4, 5}));
  QCOMPARE(received, std::string("ONE\rTWO\rTHREE\r"));
  QCOMPARE(pty.Receive(11), QByteArray("MR 0,0,002\r"));
}

void TestTKComm::closingStopsEvents() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();
  QSignalSpy events(&comm, &TKComm::OnCommEvent);
  pty.Send("RC 0\r");
  QTRY_COMPARE(events.count(), 1);

  // An answer on the line when the port closes raises nothing any more.
  pty.Send("VSC 0\r");
  comm.CloseCommport();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  QCOMPARE(events.count(), 1);

  // Reopening drops it too.
  comm.OpenCommport();
  QCOMPARE(comm.CountInBuff(), 0);
}

void TestTKComm::openAppliesLineSettings() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.SetBaudRate(TBaudRate::__38400bps);
  comm.SetStopBits(TStopBits::_2bit);
  comm.OpenCommport();
  const termios line = LineSettings(pty.Slave());
  QCOMPARE(cfgetospeed(&line), speed_t(B38400));
  QCOMPARE(cfgetispeed(&line), speed_t(B38400));
  QVERIFY(line.c_cflag & CSTOPB);
  QVERIFY(line.c_cflag & CRTSCTS);
}

// A pseudo-terminal keeps speed, stop bits and handshake but always forces 8 data bits without
// parity, so those two cannot be read back here.
void TestTKComm::lineSettingsChangeAnOpenPortAtOnce() {
  struct Case {
    const char* what;
    std::function<void(TKComm&)> change;
    std::function<bool(const termios&)> holds;
  };
  const Case cases[] = {
      {"57600 bit/s", [](TKComm& c) { c.SetBaudRate(TBaudRate::__57600bps); },
       [](const termios& t) { return cfgetospeed(&t) == B57600 && cfgetispeed(&t) == B57600; }},
      {"19200 bit/s", [](TKComm& c) { c.SetBaudRate(TBaudRate::__19200bps); },
       [](const termios& t) { return cfgetospeed(&t) == B19200; }},
      {"2 stop bits", [](TKComm& c) { c.SetStopBits(TStopBits::_2bit); },
       [](const termios& t) { return (t.c_cflag & CSTOPB) != 0; }},
      {"1 stop bit", [](TKComm& c) { c.SetStopBits(TStopBits::_1bit); },
       [](const termios& t) { return (t.c_cflag & CSTOPB) == 0; }},
      {"no handshake", [](TKComm& c) { c.SetFlowControl(TFlowControl::Disable); },
       [](const termios& t) { return !(t.c_cflag & CRTSCTS) && !(t.c_iflag & IXON); }},
      {"XON/XOFF", [](TKComm& c) { c.SetFlowControl(TFlowControl::XonXoff); },
       [](const termios& t) {
         return !(t.c_cflag & CRTSCTS) && (t.c_iflag & IXON) && (t.c_iflag & IXOFF);
       }},
      {"RTS/CTS", [](TKComm& c) { c.SetFlowControl(TFlowControl::RtsCts); },
       [](const termios& t) { return (t.c_cflag & CRTSCTS) && !(t.c_iflag & IXON); }},
  };

  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();
  for (const Case& c : cases) {
    c.change(comm);
    QVERIFY2(c.holds(LineSettings(pty.Slave())), c.what);
    // A setting the pseudo-terminal cannot carry out (modem lines) does not close the port.
    QVERIFY2(comm.GetPortStatus(), c.what);
  }
  comm.WriteStop();
  comm.WriteRestart();
  QVERIFY(comm.GetPortStatus());
  comm.WriteStringData("AI 0\r");
  QCOMPARE(pty.Receive(5), QByteArray("AI 0\r"));
}

void TestTKComm::commPortSetWhileOpenDoesNotMoveThePort() {
  PseudoTerminal held;
  QVERIFY(held.Ok());
  MapSettingsStore store;
  store.values["Device3"] = held.Path().toStdString();
  store.values["Device1"] = "/dev/orb-q480-no-such-device";
  TKComm comm(store);
  comm.SetCommPort(TCommPort::Com3);
  comm.OpenCommport();

  comm.SetCommPort(TCommPort::Com1);
  QCOMPARE(comm.CommPort(), TCommPort::Com1);
  QCOMPARE(comm.PortName(), QStringLiteral("COM1"));
  QVERIFY(comm.GetPortStatus());
  comm.WriteStringData("ID\r");
  QCOMPARE(held.Receive(3), QByteArray("ID\r"));
  // The port held is still COM3's; COM1 is tested for itself.
  QVERIFY(comm.CheckCommportValid(QStringLiteral("COM3")));
  QVERIFY(!comm.CheckCommportValid(QStringLiteral("COM1")));
  // The new choice takes effect at the next open.
  comm.CloseCommport();
  QCOMPARE(ThrownText([&] { comm.OpenCommport(); }), QString(kOpenFailed));
  QVERIFY(!comm.GetPortStatus());
}

void TestTKComm::checkCommportValid() {
  PseudoTerminal first;
  PseudoTerminal second;
  QVERIFY(first.Ok() && second.Ok());
  TKComm holder(noSettings_);
  ConfigureForRadio(holder, first.Path());
  holder.OpenCommport();

  // Its own open port: true, and the open port is left alone.
  QVERIFY(holder.CheckCommportValid(first.Path()));
  QVERIFY(holder.GetPortStatus());
  first.Send("DL\r");
  QCOMPARE(holder.ReadStringData(3), std::string("DL\r"));

  TKComm other(noSettings_);
  QVERIFY(!other.CheckCommportValid(first.Path()));  // held by another component
  QVERIFY(!other.CheckCommportValid(QStringLiteral("/dev/orb-q480-no-such-device")));
  QVERIFY(!other.CheckCommportValid(QString()));
  QVERIFY(other.CheckCommportValid(second.Path()));  // free
  QVERIFY(!other.GetPortStatus());
  // The check let go of the free port again.
  other.SetPortName(second.Path());
  other.OpenCommport();
  QVERIFY(other.GetPortStatus());
  // The holder does not get a port another component holds.
  QVERIFY(!holder.CheckCommportValid(second.Path()));

  // Once released, the first port is usable for others.
  holder.CloseCommport();
  QVERIFY(other.CheckCommportValid(first.Path()));
}

void TestTKComm::portHeldByAnotherComponentCannotBeOpened() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm holder(noSettings_);
  ConfigureForRadio(holder, pty.Path());
  holder.OpenCommport();

  TKComm other(noSettings_);
  ConfigureForRadio(other, pty.Path());
  QCOMPARE(ThrownText([&] { other.OpenCommport(); }), QString(kOpenFailed));
  QVERIFY(!other.GetPortStatus());
  QCOMPARE(other.CountInBuff(), -1);

  TKComm missing(noSettings_);
  missing.SetPortName(QStringLiteral("/dev/orb-q480-no-such-device"));
  QCOMPARE(ThrownText([&] { missing.OpenCommport(); }), QString(kOpenFailed));
  QVERIFY(!missing.GetPortStatus());

  // The holder is undisturbed by both attempts.
  pty.Send("TC 0\r");
  QCOMPARE(holder.ReadStringData(5), std::string("TC 0\r"));
}

void TestTKComm::comNamesResolveThroughSettings() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  MapSettingsStore store;
  store.values["Device2"] = pty.Path().toStdString();
  TKComm comm(store);
  comm.SetPortName(QStringLiteral("COM2"));
  QCOMPARE(comm.CommPort(), TCommPort::Com2);
  QVERIFY(comm.CheckCommportValid(QStringLiteral("COM2")));
  comm.OpenCommport();
  comm.WriteStringData("TC 1\r");
  QCOMPARE(pty.Receive(5), QByteArray("TC 1\r"));
  QVERIFY(comm.CheckCommportValid(QStringLiteral("com2")));

  // Held under its COM name, the device is in use for everybody else, by either name.
  TKComm other(store);
  QVERIFY(!other.CheckCommportValid(QStringLiteral("COM2")));
  QVERIFY(!other.CheckCommportValid(pty.Path()));
}

void TestTKComm::unpluggedDeviceIsReportedOnceAndClosed() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();
  QSignalSpy errors(&comm, &TKComm::CommError);
  QSignalSpy events(&comm, &TKComm::OnCommEvent);

  pty.CloseMaster();
  QTRY_COMPARE(errors.count(), 1);
  QVERIFY(!comm.GetPortStatus());
  const QString report = errors.at(0).at(0).toString();
  QVERIFY2(report.startsWith(QStringLiteral("Communication Read Error  ErrorMask=")),
           qPrintable(report));
  // The device would go on raising errors; with the port closed nothing more arrives.
  for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
  QCOMPARE(errors.count(), 1);
  QCOMPARE(events.count(), 0);
  QCOMPARE(ThrownText([&] { comm.ReadStringData(1); }), QString(kNotStarted));
  QCOMPARE(ThrownText([&] { comm.WriteStringData("TC 0\r"); }), QString(kNotStarted));
  comm.CloseCommport();
}

void TestTKComm::unpluggedDeviceDuringReadThrows() {
  PseudoTerminal pty;
  QVERIFY(pty.Ok());
  TKComm comm(noSettings_);
  ConfigureForRadio(comm, pty.Path());
  comm.OpenCommport();
  QSignalSpy errors(&comm, &TKComm::CommError);

  pty.Send("VS");
  pty.CloseMaster();
  const QString text = ThrownText([&] { comm.ReadStringData(10); });
  QVERIFY2(text.startsWith(QStringLiteral("Communication Read Error  ErrorMask=")),
           qPrintable(text));
  QCOMPARE(errors.count(), 1);
  QVERIFY(!comm.GetPortStatus());
  for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
  QCOMPARE(errors.count(), 1);
}

QTEST_GUILESS_MAIN(TestTKComm)
#include "tst_tkcomm.moc"
