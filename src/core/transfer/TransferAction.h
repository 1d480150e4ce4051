#pragma once
// What a transfer sequence asks its driver to do next, and the fixed times of a transfer. The
// sequences know nothing of ports or timers; the driver owns both.

#include <algorithm>
#include <cstddef>
#include <string>

#include "messages/UserTexts.h"

namespace orb {

// The part of the radio a read or write covers.
enum class TransferMode { All, Memory, Menu };

inline constexpr int kAnswerTimeoutMs = 2000;  // every command must be answered within this
inline constexpr int kBeaconRetryMs = 1000;    // before the second "BCN 0"
inline constexpr int kBandSettleMs = 75;       // between an "RBN" answer and its "NAR"
inline constexpr int kCancelDelayMs = 300;     // a cancelled transfer ends after this

// Radio answers are outside input: a longer line is cut here.
inline constexpr std::size_t kMaxAnswerLength = 255;

// Why a transfer ended early. The driver maps each to its message and, for the command line
// tool, to its exit code; nothing is recognised by its text.
enum class TransferFailure {
  None,
  Timeout,       // the radio stopped answering, or its answers stayed garbled
  WrongRadio,    // another model, or another market on a write
  PortUnusable,  // the port could not be opened
  SerialError,   // the port failed during the transfer
  Cancelled,
};

struct TransferAction {
  enum class Kind {
    Send,    // send `command` (after `delayMs` when not 0) and wait for its answer
    Wait,    // the line was not the answer: keep waiting for it within the same answer time
    Finish,  // the transfer is complete
    Fail,    // the radio is not the right one, or its answers make no sense; show `message`
  };
  Kind kind = Kind::Send;
  TransferFailure failure = TransferFailure::None;  // with Fail
  std::string command;                              // without its carriage return
  int delayMs = 0;
  std::string message;
  int position = 0;  // progress, 0 .. total
  int total = 0;

  // The position is kept within 0 .. total.
  static TransferAction SendCommand(std::string command, int delayMs, int position, int total);
  static TransferAction Finished(int position, int total);
  static TransferAction Waiting(int position, int total);
  static TransferAction Failed(TransferFailure failure, std::string message, int position,
                               int total);

  // A Fail that counts as the radio not answering.
  bool IsTimeout() const { return kind == Kind::Fail && failure == TransferFailure::Timeout; }
};

inline TransferAction TransferAction::SendCommand(std::string command, int delayMs, int position,
                                                  int total) {
  TransferAction action;
  action.command = std::move(command);
  action.delayMs = delayMs;
  action.position = std::clamp(position, 0, total);
  action.total = total;
  return action;
}

inline TransferAction TransferAction::Finished(int position, int total) {
  TransferAction action = SendCommand({}, 0, position, total);
  action.kind = Kind::Finish;
  return action;
}

inline TransferAction TransferAction::Waiting(int position, int total) {
  TransferAction action = SendCommand({}, 0, position, total);
  action.kind = Kind::Wait;
  return action;
}

inline TransferAction TransferAction::Failed(TransferFailure failure, std::string message,
                                             int position, int total) {
  TransferAction action = SendCommand({}, 0, position, total);
  action.kind = Kind::Fail;
  action.failure = failure;
  action.message = std::move(message);
  return action;
}

}  // namespace orb
