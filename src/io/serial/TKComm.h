#pragma once
// The serial port of a radio transfer, on QSerialPort and the GUI thread.
//
// Received bytes are moved into the component's own receive queue as they arrive; OnCommEvent
// is emitted when the event character has arrived (CharEvent) or when at least RxThreshold
// bytes wait (RxEvent). The queue holds InBuffSize bytes: what does not fit is lost, as in the
// driver's queue, but an event character still gets in. Reads take from that queue and wait
// for missing bytes with a deadline of 100 ms a byte; writes wait until the bytes have gone to
// the driver. Failures are thrown as ECommError. The first error of the device itself (unplugged
// adapter, vanished pseudo-terminal) closes the port and is reported once through CommError; later
// reads and writes then throw kCommNotStartedText. The texts are in messages/UserTexts.h.
//
// OnCommEvent is emitted from the event loop of the GUI thread. Its slots may read, write and
// close the port, but must catch ECommError themselves (an exception must not cross Qt's signal
// delivery). It is never emitted again while such a slot, or a read or write, is still running
// (even if the slot shows a modal dialog); what arrived meanwhile is looked at right after.

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "serial/CommTypes.h"
#include "serial/ECommError.h"
#include "serial/LowLatency.h"

class QSerialPort;

namespace orb {

class SettingsStore;

class TKComm : public QObject {
  Q_OBJECT

 public:
  // `settings` binds "COM1" ... "COM4" to devices (see PortDevice.h) and must outlive the
  // component.
  explicit TKComm(SettingsStore& settings, QObject* parent = nullptr);
  ~TKComm() override;

  // Properties. Line settings change an open port at once; CommPort and PortName never move an
  // open port; the event type, queue sizes, threshold and XON/XOFF limits take effect at the
  // next OpenCommport.
  TCommPort CommPort() const { return commPort_; }
  void SetCommPort(TCommPort value);  // also sets PortName to "COM1" ... "COM4"
  QString PortName() const { return portName_; }
  // "COM1" ... "COM4" (which also sets CommPort) or a device path such as "/dev/ttyUSB0".
  void SetPortName(const QString& name);
  TBaudRate BaudRate() const { return baudRate_; }
  void SetBaudRate(TBaudRate value);
  TParity Parity() const { return parity_; }
  void SetParity(TParity value);
  TByteSize ByteSize() const { return byteSize_; }
  void SetByteSize(TByteSize value);
  TStopBits StopBits() const { return stopBits_; }
  void SetStopBits(TStopBits value);
  TFlowControl FlowControl() const { return flowControl_; }
  void SetFlowControl(TFlowControl value);
  TEventType EventType() const { return eventType_; }
  void SetEventType(TEventType value);
  std::uint32_t InBuffSize() const { return inBuffSize_; }
  void SetInBuffSize(std::uint32_t value);
  std::uint32_t OutBuffSize() const { return outBuffSize_; }
  void SetOutBuffSize(std::uint32_t value);
  std::uint32_t RxThreshold() const { return rxThreshold_; }
  void SetRxThreshold(std::uint32_t value);
  std::uint16_t RxStartSize() const { return rxStartSize_; }
  void SetXonSendSize(std::uint16_t value);  // writes RxStartSize
  std::uint16_t RxStopSize() const { return rxStopSize_; }
  void SetXoffSendSize(std::uint16_t value);  // writes RxStopSize
  std::uint16_t EventChar() const { return eventChar_; }
  void SetEventChar(std::uint16_t value);

  // Opens the port named by PortName; does nothing when already open. Throws
  // kCommOpenFailedText when the port is missing or in use.
  void OpenCommport();
  // Discards both queues and closes; does nothing when not open.
  void CloseCommport();
  // Whether `name` ("COM1" ... "COM4" or a device path) can be opened: true without touching
  // the port when this component holds it open under that name, otherwise a brief exclusive
  // open. Never throws.
  bool CheckCommportValid(const QString& name);
  bool GetPortStatus() const;
  // Whether the driver of the port last opened agreed to pass received bytes on at once.
  bool LowLatencyEnabled() const { return lastLowLatency_ == LowLatencyResult::Enabled; }

  // Reads exactly `count` bytes from the receive queue, waiting up to count x 100 ms for them.
  // Throws kCommNotStartedText, kReadTimeoutText (the bytes that did arrive stay queued) or
  // kReadErrorFormat (the device failed meanwhile).
  void ReadData(char* buffer, int count);
  std::string ReadStringData(int count);
  // Writes `count` bytes and waits up to count x 100 ms for them to reach the driver. Throws
  // kCommNotStartedText, kWriteTooLargeText (count not below OutBuffSize minus the bytes still
  // queued), kWriteTimeoutText or kWriteErrorFormat.
  void WriteData(const char* buffer, int count);
  void WriteStringData(const std::string& text);
  // Set / clear the break condition (only while open).
  void WriteStop();
  void WriteRestart();
  // Discard the receive / transmit queue (only while open).
  void ClearInBuff();
  void ClearOutBuff();
  // Bytes waiting in the receive / transmit queue; -1 while closed.
  int CountInBuff() const;
  int CountOutBuff() const;

 signals:
  // `count`: the bytes then waiting in the receive queue.
  void OnCommEvent(int count);
  // The device failed while open; the port is already closed. Emitted once per failure, with
  // kReadErrorFormat or kWriteErrorFormat filled in.
  void CommError(const QString& message);

 private:
  void ApplyLineSettings();
  void ApplyFlowControl();
  void OnReadyRead();
  void OnPortError(int error);
  void DispatchPendingEvent();
  void ScheduleDispatch();
  void TakeArrivedBytes();
  void ReleasePort(QSerialPort* port, bool discardOutput);
  QString ResolveDevice(const QString& name) const;

  class BusyScope;
  class SetterScope;

  SettingsStore& settings_;
  QSerialPort* port_ = nullptr;  // non-null exactly while open
  QString openName_;             // the name the open port was opened under
  std::string rxQueue_;
  bool eventPending_ = false;
  bool dispatchScheduled_ = false;
  int busy_ = 0;       // > 0 while a read, write or OnCommEvent slot runs
  int inSetter_ = 0;   // > 0 while line settings are applied
  int lastError_ = 0;  // the device error that closed the port
  LowLatencyResult lastLowLatency_ = LowLatencyResult::Unsupported;
  bool lowLatencySwitchedOn_ = false;  // this program set the flag, and clears it on close

  TCommPort commPort_ = TCommPort::Com1;
  QString portName_ = QStringLiteral("COM1");
  TBaudRate baudRate_ = TBaudRate::___9600bps;
  TParity parity_ = TParity::None;
  TByteSize byteSize_ = TByteSize::_8bit;
  TStopBits stopBits_ = TStopBits::_1bit;
  TFlowControl flowControl_ = TFlowControl::Disable;
  TEventType eventType_ = TEventType::RxEvent;
  std::uint32_t inBuffSize_ = 4096;
  std::uint32_t outBuffSize_ = 4096;
  std::uint32_t rxThreshold_ = 256;
  std::uint16_t rxStartSize_ = 1024;
  std::uint16_t rxStopSize_ = 2048;
  std::uint16_t eventChar_ = 65;
};

}  // namespace orb
