/*
 * Runs one transfer at a time. StartRead or StartWrite installs a sequence and the two callbacks
 * that reach it, then defers Begin to the event loop. Begin opens the port and performs the
 * sequence's first action. Perform sends a command at once or after the settle timer, finishes,
 * waits or fails, and each command sent arms the answer timer. OnCommEvent cuts the received bytes
 * into carriage-return lines and hands each one to the sequence, whose reply goes back through
 * Perform. running_ and cancelled_ guard every callback, so a timer or port signal that fires late
 * after End does nothing.
 */
#include "transfer/TransferSession.h"

#include "serial/TKComm.h"
#include "transfer/ReadSequence.h"
#include "transfer/TransferHints.h"
#include "transfer/WriteSequence.h"

namespace orb {

TransferSession::TransferSession(SettingsStore& settings, QObject* parent)
    : QObject(parent), comm_(std::make_unique<TKComm>(settings)) {
  // Configured as the radio needs: hardware handshake, an event per carriage return.
  comm_->SetFlowControl(TFlowControl::RtsCts);
  comm_->SetEventType(TEventType::CharEvent);
  // A carriage return is the event character, so OnCommEvent fires as each answer line completes.
  comm_->SetEventChar(13);
  comm_->SetInBuffSize(1024);
  comm_->SetOutBuffSize(1024);
  comm_->SetXonSendSize(256);
  comm_->SetXoffSendSize(768);

  answerTimer_.setSingleShot(true);
  answerTimer_.setInterval(kAnswerTimeoutMs);
  settleTimer_.setSingleShot(true);
  cancelTimer_.setSingleShot(true);
  cancelTimer_.setInterval(kCancelDelayMs);

  connect(comm_.get(), &TKComm::OnCommEvent, this, &TransferSession::OnCommEvent);
  connect(comm_.get(), &TKComm::CommError, this, &TransferSession::OnCommError);
  connect(&answerTimer_, &QTimer::timeout, this, &TransferSession::OnAnswerTimeout);
  connect(&settleTimer_, &QTimer::timeout, this, [this] { SendNow(pendingCommand_); });
  // If no answer arrives after Cancel, this timer ends the transfer with Cancelled.
  connect(&cancelTimer_, &QTimer::timeout, this, [this] { Fail(Failure::Cancelled, QString()); });
}

TransferSession::~TransferSession() {
  comm_->CloseCommport();
}

void TransferSession::StartRead(RadioImage& image, TransferMode mode, const QString& port,
                                TBaudRate speed) {
  if (running_) return;
  read_ = std::make_unique<ReadSequence>(image, mode);
  write_.reset();
  // Resetting the other sequence makes NoiseCount report 0 after a read.
  start_ = [this] { return read_->Start(); };
  answer_ = [this](std::string_view line) { return read_->OnAnswer(line); };
  running_ = true;
  cancelled_ = false;
  commands_ = 0;
  // port and speed are captured by value because the caller's arguments may be gone before the
  // deferred call runs.
  QTimer::singleShot(0, this, [this, port, speed] { Begin(port, speed); });
}

void TransferSession::StartWrite(const RadioImage& image, TransferMode mode, const QString& port,
                                 TBaudRate speed) {
  if (running_) return;
  write_ = std::make_unique<WriteSequence>(image, mode);
  read_.reset();
  start_ = [this] { return write_->Start(); };
  answer_ = [this](std::string_view line) { return write_->OnAnswer(line); };
  running_ = true;
  cancelled_ = false;
  commands_ = 0;
  QTimer::singleShot(0, this, [this, port, speed] { Begin(port, speed); });
}

void TransferSession::Begin(const QString& port, TBaudRate speed) {
  // A Cancel before this point leaves cancelled_ set, so nothing opens and the cancel timer ends
  // the transfer.
  if (!running_ || cancelled_) return;
  comm_->SetPortName(port);
  comm_->SetBaudRate(speed);
  if (!comm_->CheckCommportValid(port)) {
    Fail(Failure::PortUnusable, QString::fromLatin1(kInvalidPortMessage));
    return;
  }
  try {
    comm_->OpenCommport();
  } catch (const ECommError& e) {
    Fail(Failure::PortUnusable, QString::fromStdString(e.Message()));
    return;
  }
  line_.clear();
  lineOverflow_ = false;
  Perform(start_());
}

void TransferSession::Perform(const TransferAction& action) {
  // Progress is emitted for every action, including Finish and Fail.
  emit Progress(action.position, action.total);
  switch (action.kind) {
    case TransferAction::Kind::Send:
      if (action.delayMs > 0) {
        pendingCommand_ = action.command;
        settleTimer_.start(action.delayMs);
      } else {
        SendNow(action.command);
      }
      return;
    case TransferAction::Kind::Finish:
      // End comes first, so slots of Finished see the port closed and running_ false, and may
      // start the next transfer.
      End();
      emit Finished();
      return;
    case TransferAction::Kind::Wait:
      // Not the answer: the answer timer goes on running for the one still awaited.
      return;
    case TransferAction::Kind::Fail:
      Fail(action.failure == TransferFailure::Timeout ? Failure::Timeout : Failure::WrongRadio,
           QString::fromStdString(action.message));
      return;
  }
}

void TransferSession::SendNow(const std::string& command) {
  if (!running_ || cancelled_) return;
  // Clearing here keeps leftovers of an earlier answer from prefixing the new one.
  line_.clear();
  lineOverflow_ = false;
  try {
    comm_->WriteStringData(command + '\r');
  } catch (const ECommError& e) {
    Fail(Failure::SerialError, QString::fromStdString(e.Message()));
    return;
  }
  // Only a command whose write succeeded is counted and timed.
  ++commands_;
  answerTimer_.start();
}

void TransferSession::OnCommEvent(int) {
  if (!running_) return;
  std::string bytes;
  try {
    // CountInBuff returns -1 while closed, so nothing is read then.
    const int waiting = comm_->CountInBuff();
    if (waiting > 0) bytes = comm_->ReadStringData(waiting);
  } catch (const ECommError& e) {
    Fail(Failure::SerialError, QString::fromStdString(e.Message()));
    return;
  }
  // The answer that was awaited has come, so a cancelled transfer ends now and does not wait for
  // the cancel timer.
  if (cancelled_) {
    Fail(Failure::Cancelled, QString());
    return;
  }
  // Each carriage return ends one line. Only one command is outstanding, but a stray line may
  // come just before its answer, or an answer in two pieces: every line goes to the sequence,
  // which tells an answer from noise. A line that comes while no command is outstanding (during
  // a settle wait) answers nothing and is dropped.
  std::size_t from = 0;
  // A Finish or Fail inside Perform clears running_, and the lines left in this batch are then
  // dropped.
  while (running_ && from < bytes.size()) {
    const std::size_t cr = bytes.find('\r', from);
    const std::size_t end = cr == std::string::npos ? bytes.size() : cr;
    if (!lineOverflow_) {
      // line_ keeps at most one byte more than the limit, and that byte only marks the overflow.
      // The rest up to the carriage return is skipped, and the sequence gets the first
      // kMaxAnswerLength bytes.
      line_.append(bytes, from, std::min(end - from, kMaxAnswerLength + 1 - line_.size()));
      lineOverflow_ = line_.size() > kMaxAnswerLength;
    }
    // Without a carriage return, the partial line stays in line_ for the next event.
    if (cr == std::string::npos) return;
    from = cr + 1;
    std::string line = line_.substr(0, kMaxAnswerLength);
    line_.clear();
    lineOverflow_ = false;
    if (settleTimer_.isActive()) continue;
    const TransferAction action = answer_(line);
    // The Send path restarts the answer timer in SendNow, or later through the settle timer.
    if (action.kind != TransferAction::Kind::Wait) answerTimer_.stop();
    Perform(action);
  }
}

int TransferSession::NoiseCount() const {
  return write_ ? write_->NoiseCount() : 0;
}

void TransferSession::OnCommError(const QString& message) {
  // Errors reported after End are ignored.
  if (running_) Fail(Failure::SerialError, message);
}

void TransferSession::OnAnswerTimeout() {
  if (running_) Fail(Failure::Timeout, QString::fromLatin1(kTimeoutMessage));
}

void TransferSession::Cancel() {
  if (!running_ || cancelled_) return;
  cancelled_ = true;
  answerTimer_.stop();
  settleTimer_.stop();
  cancelTimer_.start();
}

void TransferSession::Fail(Failure failure, const QString& message) {
  // This guard makes Fail run once, so a transfer emits a single Failed.
  if (!running_) return;
  End();
  // The message as the radio's users know it, and under it what probably happened.
  const TransferFailure kind = failure == Failure::Timeout       ? TransferFailure::Timeout
                               : failure == Failure::SerialError ? TransferFailure::SerialError
                                                                 : TransferFailure::None;
  emit Failed(failure, QString::fromStdString(WithTransferHint(kind, message.toStdString())));
}

void TransferSession::End() {
  running_ = false;
  answerTimer_.stop();
  settleTimer_.stop();
  cancelTimer_.stop();
  // CloseCommport does nothing when the port is already closed, so End and the destructor may both
  // call it.
  comm_->CloseCommport();
}

}  // namespace orb
