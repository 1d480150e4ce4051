#pragma once
// A second line under a transfer's failure message that says in plain words what probably
// happened and what to look at. The message itself stays the first line, as the radio's users
// know it.

#include <string>
#include <string_view>

#include "messages/UserTexts.h"
#include "transfer/TransferAction.h"

namespace orb {

// `message` with the hint for `failure` on a line of its own; other failures stay as they are.
inline std::string WithTransferHint(TransferFailure failure, std::string_view message) {
  std::string text(message);
  if (failure == TransferFailure::SerialError) return text + "\n" + kSerialErrorHint;
  if (failure == TransferFailure::Timeout) return text + "\n" + kTimeoutHint;
  return text;
}

}  // namespace orb
