#include "serial/TKComm.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "messages/UserTexts.h"
#include "serial/LowLatency.h"
#include "serial/PortDevice.h"

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <termios.h>
#endif

namespace orb {

namespace {

// The per-byte allowance of a read or write before it counts as timed out.
constexpr qint64 kMillisecondsPerByte = 100;

QSerialPort::Parity ToQtParity(TParity parity) {
  switch (parity) {
    case TParity::Odd:
      return QSerialPort::OddParity;
    case TParity::Even:
      return QSerialPort::EvenParity;
    case TParity::Mark:
      return QSerialPort::MarkParity;
    case TParity::Space:
      return QSerialPort::SpaceParity;
    case TParity::None:
      break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::StopBits ToQtStopBits(TStopBits stopBits) {
  switch (stopBits) {
    case TStopBits::_1_5bit:
      return QSerialPort::OneAndHalfStop;
    case TStopBits::_2bit:
      return QSerialPort::TwoStop;
    case TStopBits::_1bit:
      break;
  }
  return QSerialPort::OneStop;
}

int ClampToInt(qint64 value) {
  return static_cast<int>(std::min<qint64>(value, INT_MAX));
}

}  // namespace

// Marks a read, write or OnCommEvent slot in progress: receive events wait until it is over.
class TKComm::BusyScope {
 public:
  explicit BusyScope(TKComm* comm, bool scheduleWhenDone = true)
      : comm_(comm), schedule_(scheduleWhenDone) {
    ++comm_->busy_;
  }
  ~BusyScope() {
    if (--comm_->busy_ != 0 || !schedule_) return;
    comm_->TakeArrivedBytes();
    if (comm_->eventPending_) comm_->ScheduleDispatch();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  TKComm* comm_;
  bool schedule_;
};

// Marks line settings being applied: a setting the device refuses is ignored, as the driver's
// refusal always was; only a vanished device still closes the port.
class TKComm::SetterScope {
 public:
  explicit SetterScope(TKComm* comm) : comm_(comm) { ++comm_->inSetter_; }
  ~SetterScope() { --comm_->inSetter_; }
  SetterScope(const SetterScope&) = delete;
  SetterScope& operator=(const SetterScope&) = delete;

 private:
  TKComm* comm_;
};

TKComm::TKComm(SettingsStore& settings, QObject* parent) : QObject(parent), settings_(settings) {}

TKComm::~TKComm() {
  CloseCommport();
}

void TKComm::SetCommPort(TCommPort value) {
  commPort_ = value;
  portName_ = QString::fromStdString(CommPortName(value));
}

void TKComm::SetPortName(const QString& name) {
  TCommPort port = TCommPort::Com1;
  if (CommPortFromName(name.toStdString(), port)) {
    SetCommPort(port);
  } else {
    portName_ = name;
  }
}

void TKComm::SetBaudRate(TBaudRate value) {
  baudRate_ = value;
  if (!port_) return;
  SetterScope scope(this);
  port_->setBaudRate(BaudRateBitsPerSecond(value));
}

void TKComm::SetParity(TParity value) {
  parity_ = value;
  if (!port_) return;
  SetterScope scope(this);
  port_->setParity(ToQtParity(value));
}

void TKComm::SetByteSize(TByteSize value) {
  byteSize_ = value;
  if (!port_) return;
  SetterScope scope(this);
  port_->setDataBits(static_cast<QSerialPort::DataBits>(ByteSizeBits(value)));
}

void TKComm::SetStopBits(TStopBits value) {
  stopBits_ = value;
  if (!port_) return;
  SetterScope scope(this);
  port_->setStopBits(ToQtStopBits(value));
}

void TKComm::SetFlowControl(TFlowControl value) {
  flowControl_ = value;
  if (port_) ApplyFlowControl();
}

// The event character is looked for in the arriving bytes here, not by the driver, so it
// needs nothing from an open port.
void TKComm::SetEventChar(std::uint16_t value) {
  eventChar_ = value;
}

void TKComm::SetEventType(TEventType value) {
  eventType_ = value;
}
void TKComm::SetInBuffSize(std::uint32_t value) {
  inBuffSize_ = value;
}
void TKComm::SetOutBuffSize(std::uint32_t value) {
  outBuffSize_ = value;
}
void TKComm::SetRxThreshold(std::uint32_t value) {
  rxThreshold_ = value;
}
void TKComm::SetXonSendSize(std::uint16_t value) {
  rxStartSize_ = value;
}
void TKComm::SetXoffSendSize(std::uint16_t value) {
  rxStopSize_ = value;
}

// The driver here has no DTR/DSR handshake and no XON/XOFF fill levels: DtrDsr holds DTR on
// like every other mode, and the fill levels are kept only as properties.
void TKComm::ApplyFlowControl() {
  SetterScope scope(this);
  switch (flowControl_) {
    case TFlowControl::RtsCts:
      port_->setFlowControl(QSerialPort::HardwareControl);
      break;
    case TFlowControl::XonXoff:
      port_->setFlowControl(QSerialPort::SoftwareControl);
      break;
    case TFlowControl::Disable:
    case TFlowControl::DtrDsr:
      port_->setFlowControl(QSerialPort::NoFlowControl);
      break;
  }
  if (!port_) return;
  if (flowControl_ != TFlowControl::RtsCts) port_->setRequestToSend(true);
  if (port_) port_->setDataTerminalReady(true);
}

void TKComm::ApplyLineSettings() {
  SetBaudRate(baudRate_);
  if (port_) SetParity(parity_);
  if (port_) SetByteSize(byteSize_);
  if (port_) SetStopBits(stopBits_);
  if (port_) SetFlowControl(flowControl_);
}

QString TKComm::ResolveDevice(const QString& name) const {
  const std::string portName = name.toStdString();
  return QString::fromStdString(ResolvePortDevice(portName, settings_));
}

void TKComm::OpenCommport() {
  if (port_) return;
  const QString device = ResolveDevice(portName_);
  if (device.isEmpty()) throw ECommError(kCommOpenFailedText);

  auto* port = new QSerialPort(this);
  port->setPortName(device);
  // A port held by this or another program fails here through its lock file.
  if (!port->open(QIODevice::ReadWrite)) {
    delete port;
    throw ECommError(kCommOpenFailedText);
  }
  // Input that reached the device before this open belongs to nobody.
  port->clear();
  // USB adapters otherwise hold each answer back for up to 16 ms; a device that refuses (a
  // pseudo-terminal, a plain UART) works as it is.
#ifdef Q_OS_UNIX
  lastLowLatency_ = RequestLowLatency(port->handle(), &lowLatencySwitchedOn_);
#endif

  port_ = port;
  openName_ = portName_;
  rxQueue_.clear();
  eventPending_ = false;
  lastError_ = QSerialPort::NoError;
  connect(port, &QSerialPort::readyRead, this, &TKComm::OnReadyRead);
  connect(port, &QSerialPort::errorOccurred, this,
          [this, port](QSerialPort::SerialPortError error) {
            if (port == port_) OnPortError(error);
          });

  ApplyLineSettings();
  if (!port_) throw ECommError(kCommOpenFailedText);
  port_->clear();
}

void TKComm::ReleasePort(QSerialPort* port, bool discardOutput) {
  QObject::disconnect(port, nullptr, this, nullptr);
#ifdef Q_OS_UNIX
  // The adapter gets back the latency it had before this program opened it.
  if (std::exchange(lowLatencySwitchedOn_, false) && port->isOpen())
    ReleaseLowLatency(port->handle());
#endif
  if (port->isOpen()) {
    // Discarding first keeps close() from waiting (up to 30 s) for output the radio holds
    // back with CTS.
    port->clear(discardOutput ? QSerialPort::AllDirections : QSerialPort::Input);
    port->close();
  }
  // The port may be in the middle of delivering one of its own signals.
  port->deleteLater();
}

void TKComm::CloseCommport() {
  if (!port_) return;
  QSerialPort* port = std::exchange(port_, nullptr);
  openName_.clear();
  rxQueue_.clear();
  eventPending_ = false;
  ReleasePort(port, /*discardOutput=*/true);
}

bool TKComm::CheckCommportValid(const QString& name) {
  QString portName = name;
  TCommPort port = TCommPort::Com1;
  if (CommPortFromName(name.toStdString(), port))
    portName = QString::fromStdString(CommPortName(port));
  if (port_ && portName == openName_) return true;
  try {
    const QString device = ResolveDevice(portName);
    if (device.isEmpty()) return false;
    QSerialPort probe;
    probe.setPortName(device);
    if (!probe.open(QIODevice::ReadWrite)) return false;
    probe.close();
    return true;
  } catch (...) {
    return false;
  }
}

bool TKComm::GetPortStatus() const {
  return port_ != nullptr;
}

void TKComm::OnPortError(int error) {
  if (!port_) return;
  switch (error) {
    case QSerialPort::NoError:       // raised by every open
    case QSerialPort::TimeoutError:  // a wait that ended without data; the caller decides
    case QSerialPort::NotOpenError:
      return;
    case QSerialPort::ResourceError:
    case QSerialPort::DeviceNotFoundError:
      break;
    default:
      if (inSetter_ > 0) return;
      break;
  }
  // From here on the device keeps raising this error without end: close at the first one.
  // The port's own error text is often a stale errno (a vanished pseudo-terminal reads as
  // end of file), so the report names the direction and the error code instead.
  const char* format = error == QSerialPort::WriteError ? kWriteErrorFormat : kReadErrorFormat;
  const QString message = QString::fromStdString(ECommError(format, error).Message());
  lastError_ = error;
  QSerialPort* port = std::exchange(port_, nullptr);
  openName_.clear();
  rxQueue_.clear();
  eventPending_ = false;
  ReleasePort(port, /*discardOutput=*/true);
  emit CommError(message);
}

void TKComm::TakeArrivedBytes() {
  if (!port_ || port_->bytesAvailable() <= 0) return;
  const QByteArray bytes = port_->readAll();
  if (bytes.isEmpty()) return;
  const char eventByte = static_cast<char>(eventChar_ & 0xFF);
  // The queue holds InBuffSize bytes, as the driver's did: a sender that goes on without being
  // read (a line that never ends) loses what does not fit instead of filling the memory. An
  // event character always gets in, with room for as many again, so that a line still ends.
  const std::size_t limit = std::max<std::size_t>(inBuffSize_, 1);
  const auto size = static_cast<std::size_t>(bytes.size());
  const std::size_t fits = rxQueue_.size() < limit ? std::min(size, limit - rxQueue_.size()) : 0;
  rxQueue_.append(bytes.constData(), fits);
  if (eventType_ == TEventType::CharEvent) {
    for (std::size_t i = fits; i < size && rxQueue_.size() < 2 * limit; ++i)
      if (bytes[static_cast<qsizetype>(i)] == eventByte) rxQueue_.push_back(eventByte);
  }
  if (eventType_ == TEventType::RxEvent || bytes.contains(eventByte)) eventPending_ = true;
}

// The handler is called from the event loop, never from inside the port's own readyRead: there
// the port would hold back further readyRead signals for as long as the handler runs.
void TKComm::OnReadyRead() {
  TakeArrivedBytes();
  if (eventPending_ && busy_ == 0) ScheduleDispatch();
}

void TKComm::ScheduleDispatch() {
  if (dispatchScheduled_) return;
  dispatchScheduled_ = true;
  QMetaObject::invokeMethod(this, &TKComm::DispatchPendingEvent, Qt::QueuedConnection);
}

void TKComm::DispatchPendingEvent() {
  dispatchScheduled_ = false;
  // Bytes that arrive while a slot runs raise their event after it returns, never inside it;
  // the port may also have taken in bytes without announcing them (during a write's wait).
  while (port_ && busy_ == 0) {
    TakeArrivedBytes();
    if (!eventPending_) break;
    eventPending_ = false;
    const int waiting = ClampToInt(static_cast<qint64>(rxQueue_.size()));
    if (waiting == 0) continue;
    if (eventType_ == TEventType::RxEvent && static_cast<std::uint32_t>(waiting) < rxThreshold_)
      continue;
    BusyScope busy(this, /*scheduleWhenDone=*/false);
    emit OnCommEvent(waiting);
  }
}

void TKComm::ReadData(char* buffer, int count) {
  if (!port_) throw ECommError(kCommNotStartedText);
  if (count <= 0) return;
  BusyScope busy(this);
  const auto wanted = static_cast<std::size_t>(count);
  const QDeadlineTimer deadline(count * kMillisecondsPerByte);
  TakeArrivedBytes();
  while (rxQueue_.size() < wanted) {
    if (deadline.hasExpired()) throw ECommError(kReadTimeoutText);
    port_->waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    // A failure of the device during the wait has closed the port.
    if (!port_) throw ECommError(kReadErrorFormat, lastError_);
    TakeArrivedBytes();
  }
  std::memcpy(buffer, rxQueue_.data(), wanted);
  rxQueue_.erase(0, wanted);
}

std::string TKComm::ReadStringData(int count) {
  std::string text(static_cast<std::size_t>(std::max(count, 0)), '\0');
  ReadData(text.data(), count);
  return text;
}

void TKComm::WriteData(const char* buffer, int count) {
  if (!port_) throw ECommError(kCommNotStartedText);
  const qint64 queued = CountOutBuff();
  if (count >= static_cast<qint64>(outBuffSize_) - queued) throw ECommError(kWriteTooLargeText);
  if (count <= 0) return;
  BusyScope busy(this);
  if (port_->write(buffer, count) != count) {
    const int mask = port_ ? static_cast<int>(port_->error()) : lastError_;
    throw ECommError(kWriteErrorFormat, mask);
  }
  const QDeadlineTimer deadline(count * kMillisecondsPerByte);
  while (port_ && port_->bytesToWrite() > 0) {
    if (deadline.hasExpired()) throw ECommError(kWriteTimeoutText);
    port_->waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
  }
  if (!port_) throw ECommError(kWriteErrorFormat, lastError_);
}

void TKComm::WriteStringData(const std::string& text) {
  WriteData(text.data(), ClampToInt(static_cast<qint64>(text.size())));
}

void TKComm::WriteStop() {
  if (!port_) return;
  SetterScope scope(this);
  port_->setBreakEnabled(true);
}

void TKComm::WriteRestart() {
  if (!port_) return;
  SetterScope scope(this);
  port_->setBreakEnabled(false);
}

void TKComm::ClearInBuff() {
  if (!port_) return;
  port_->clear(QSerialPort::Input);
  rxQueue_.clear();
}

void TKComm::ClearOutBuff() {
  if (!port_) return;
  port_->clear(QSerialPort::Output);
}

int TKComm::CountInBuff() const {
  if (!port_) return -1;
  return ClampToInt(static_cast<qint64>(rxQueue_.size()) + port_->bytesAvailable());
}

int TKComm::CountOutBuff() const {
  if (!port_) return -1;
  qint64 queued = port_->bytesToWrite();
#ifdef Q_OS_UNIX
  int inDriver = 0;
  if (::ioctl(port_->handle(), TIOCOUTQ, &inDriver) == 0 && inDriver > 0) queued += inDriver;
#endif
  return ClampToInt(queued);
}

}  // namespace orb
