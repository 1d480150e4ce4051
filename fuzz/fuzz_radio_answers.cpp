// Any answers, line by line, to a read or a write of any mode and market: the sequences never
// reach beyond the image, never send a command with a line end in it, keep their progress within
// its total, wait on after a line that is not the answer, and end with one Finish or Fail.

#include "fuzz/FuzzSupport.h"
#include "image/FactoryDefaults.h"
#include "sim/DemoDocument.h"
#include "transfer/ReadSequence.h"
#include "transfer/WriteSequence.h"

namespace {

template <class Sequence>
void Drive(Sequence& sequence, std::string_view answers) {
  orb::TransferAction action = sequence.Start();
  for (std::string_view line : orb::fuzz::Pieces(answers, '\r')) {
    // Wait: that line was not the answer, the next one may be.
    if (action.kind != orb::TransferAction::Kind::Send &&
        action.kind != orb::TransferAction::Kind::Wait)
      break;
    ORB_FUZZ_CHECK(action.command.find_first_of("\r\n") == std::string::npos);
    ORB_FUZZ_CHECK(action.position >= 0 && action.position <= action.total);
    action = sequence.OnAnswer(line);
  }
  if (action.kind == orb::TransferAction::Kind::Finish ||
      action.kind == orb::TransferAction::Kind::Fail) {
    // Once ended, further answers change nothing.
    const orb::TransferAction again = sequence.OnAnswer("N");
    ORB_FUZZ_CHECK(again.kind == action.kind);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace orb;
  const fuzz::Input input = fuzz::Split(bytes, size);
  const auto mode = static_cast<TransferMode>((input.choice / fuzz::kTypeCount) % 3);
  if ((input.choice / (fuzz::kTypeCount * 3)) % 2 == 0) {
    RadioImage image = FactoryDocument(input.Type());
    ReadSequence read(image, mode);
    Drive(read, input.data);
  } else {
    const RadioImage image = DemoDocument(input.Type());
    WriteSequence write(image, mode);
    Drive(write, input.data);
  }
  return 0;
}
