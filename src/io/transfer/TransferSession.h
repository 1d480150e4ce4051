#pragma once
// One read from or write to the radio over a serial port: owns the port and the timers and
// passes each answer to the read or write sequence, whose next command it sends. The command
// line tool uses it as it is; the read and write dialogs show its progress and messages.
//
// Every answer must arrive within 2000 ms of its command. A transfer ends with exactly one of
// Finished() or Failed(); the port is closed by then.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "image/RadioImage.h"
#include "serial/CommTypes.h"
#include "transfer/TransferAction.h"

namespace orb {

class TKComm;
class SettingsStore;
class ReadSequence;
class WriteSequence;

class TransferSession : public QObject {
  Q_OBJECT

 public:
  enum class Failure {
    Timeout,       // the radio stopped answering
    WrongRadio,    // another model, or another market on a write
    PortUnusable,  // the port could not be opened
    SerialError,   // the port failed during the transfer
    Cancelled,
  };
  Q_ENUM(Failure)

  // `settings` binds "COM1" ... "COM4" to devices and must outlive the session.
  explicit TransferSession(SettingsStore& settings, QObject* parent = nullptr);
  ~TransferSession() override;

  // Start a transfer on `port` ("COM1" ... "COM4" or a device path). The work begins once
  // control returns to the event loop, so signals connected after the call are not missed.
  // The image must outlive the transfer; a read writes into it as the answers come in. A start
  // while a transfer runs is ignored; a session may run any number of transfers one after the
  // other.
  void StartRead(RadioImage& image, TransferMode mode, const QString& port, TBaudRate speed);
  void StartWrite(const RadioImage& image, TransferMode mode, const QString& port, TBaudRate speed);
  bool IsRunning() const { return running_; }
  // How long each command waits for its answer (2000 ms). A test against a simulated radio that
  // answers at once may shorten it so that a damaged line ends in moments.
  void SetAnswerTimeoutMs(int ms) { answerTimer_.setInterval(ms); }
  // Commands sent so far in this transfer.
  long CommandCount() const { return commands_; }
  // Answers to the last write that were noise on the line: when there were any, the write has
  // not been seen to arrive and the radio is to be read back.
  int NoiseCount() const;

 public slots:
  // Stops the transfer: no further command is sent, and the port closes at the next answer or
  // after 300 ms, whichever comes first.
  void Cancel();

 signals:
  void Progress(int position, int total);
  void Finished();
  void Failed(orb::TransferSession::Failure failure, const QString& message);

 private:
  void Begin(const QString& port, TBaudRate speed);
  void OnCommEvent(int count);
  void OnCommError(const QString& message);
  void OnAnswerTimeout();
  void Perform(const TransferAction& action);
  void SendNow(const std::string& command);
  void Fail(Failure failure, const QString& message);
  void End();

  std::unique_ptr<TKComm> comm_;
  std::unique_ptr<ReadSequence> read_;
  std::unique_ptr<WriteSequence> write_;
  std::function<TransferAction()> start_;
  std::function<TransferAction(std::string_view)> answer_;
  QTimer answerTimer_;
  QTimer settleTimer_;  // band settle and beacon retry waits
  QTimer cancelTimer_;
  std::string pendingCommand_;
  std::string line_;           // the answer as it arrives
  bool lineOverflow_ = false;  // the answer outgrew the longest line kept
  bool running_ = false;
  bool cancelled_ = false;
  long commands_ = 0;
};

}  // namespace orb
