/*
 * Drives a write as a state machine. Start sends the first prologue command, and each OnAnswer
 * looks at the answer to the last command and returns the next action. At BeaconFinal the data
 * list is built from the image. From then on each answer applies the progress of the answered item
 * and sends the next non-empty one, with position_ and total_ copied into every action.
 */
#include "transfer/WriteSequence.h"

#include <algorithm>

#include "image/MarketType.h"
#include "transfer/CommandTables.h"
#include "transfer/WriteCommands.h"

namespace orb {

TransferAction WriteSequence::Start() {
  beaconRetried_ = false;
  position_ = 0;
  total_ = ProgressTotal(mode_, MarketCode(image_), IsWideBand(image_));
  data_.clear();
  next_ = 0;
  noise_ = 0;
  return Send(Step::Connect, "TC 1");
}

TransferAction WriteSequence::Send(Step step, std::string command, int delayMs) {
  step_ = step;
  lastCommand_ = command;
  return TransferAction::SendCommand(std::move(command), delayMs, position_, total_);
}

TransferAction WriteSequence::Finish() {
  step_ = Step::Done;
  return TransferAction::Finished(position_, total_);
}

TransferAction WriteSequence::Fail() {
  step_ = Step::Failed;
  return TransferAction::Failed(TransferFailure::WrongRadio, kInvalidRadioMessage, position_,
                                total_);
}

bool WriteSequence::IsNoise(std::string_view answer, std::string_view command) {
  return AnswerIsNoise(answer, command);
}

TransferAction WriteSequence::OnAnswer(std::string_view answer) {
  // An answer before Start or after the end finishes again, and after a failure the failure is
  // repeated.
  if (step_ == Step::Done || step_ == Step::Idle) return Finish();
  if (step_ == Step::Failed) return Fail();
  answer = answer.substr(0, kMaxAnswerLength);
  // A lone carriage return is no answer; the answer time goes on.
  if (answer.find_first_not_of('\r') == std::string_view::npos)
    return TransferAction::Waiting(position_, total_);
  // Handshake answers are judged by their content and not counted, so noise is counted only from
  // the repeater step on.
  if (step_ != Step::Beacon && step_ != Step::BeaconOff && step_ != Step::Id &&
      step_ != Step::Type && IsNoise(answer, lastCommand_))
    ++noise_;
  const std::string line = AnswerPayload(answer, 0);

  switch (step_) {
    case Step::Connect:
      return Send(Step::AutoInfoOff, "AI 0");
    case Step::AutoInfoOff:
      return Send(Step::Beacon, "BCN");
    case Step::Beacon:
      if (line == "BCN 0") return Send(Step::Id, "ID");
      beaconRetried_ = false;
      // A beacon answer other than "BCN 0" leads to turning it off, and the retry flag is cleared
      // so that step gets its one retry.
      return Send(Step::BeaconOff, "BCN 0");
    case Step::BeaconOff:
      // A second BCN 0 is sent once, after kBeaconRetryMs. Whatever it answers, the sequence then
      // moves on to ID.
      if (line == "BCN 0" || beaconRetried_) return Send(Step::Id, "ID");
      beaconRetried_ = true;
      return Send(Step::BeaconOff, "BCN 0", kBeaconRetryMs);
    case Step::Id:
      if (line != "ID " + std::string(kRadioModelId)) return Fail();
      return Send(Step::RepeaterOff, "REP 0");
    case Step::RepeaterOff:
      return Send(Step::RemoteOff, "RC 0");
    case Step::RemoteOff:
      return Send(Step::VoiceScanOff, "VSC 0");
    case Step::VoiceScanOff:
      return Send(Step::TncOff, "TNC 0");
    case Step::TncOff:
      return Send(Step::Type, "TYD");
    case Step::Type: {
      // "TYD 1,2,..": the market code is the seventh character.
      const char market = MarketCode(image_);
      // An image without a market code, or a short or mismatched answer, fails before any data is
      // written.
      if (line.size() < 7 || market == '\0' || line[6] != market) return Fail();
      return Send(Step::DualBandOn, "DL 1");
    }
    case Step::DualBandOn:
      return Send(Step::BeaconFinal, "BCN 0");
    case Step::BeaconFinal:
      BuildData();
      return SendFrom(0);
    case Step::Data:
      // next_ is the item whose command was just answered; its progress counts only once the
      // answer has arrived.
      Apply(data_[next_]);
      return SendFrom(next_ + 1);
    case Step::Idle:
    case Step::Done:
    case Step::Failed:
      break;
  }
  return Finish();
}

void WriteSequence::Apply(const Item& item) {
  // A set position overrides the running count, so memory items land on their channel index; other
  // items add their advance.
  if (item.position >= 0)
    position_ = item.position;
  else
    position_ += item.advance;
}

TransferAction WriteSequence::SendFrom(std::size_t item) {
  while (item < data_.size() && data_[item].command.empty()) Apply(data_[item++]);
  if (item >= data_.size()) return Finish();
  next_ = item;
  return Send(Step::Data, data_[item].command, data_[item].delayMs);
}

void WriteSequence::Add(std::string command, int advance, int delayMs) {
  // A command is one line. A carriage return inside a text of the document (a name read from a
  // file, say) would end it early and hand the rest to the radio as a command of its own.
  std::erase(command, '\r');
  // An empty command, whether built empty or emptied by removing carriage returns, adds no item,
  // so its advance is not counted.
  if (command.empty()) return;
  data_.push_back({std::move(command), delayMs, advance});
}

void WriteSequence::AddProgress(int advance) {
  data_.push_back({{}, 0, advance});
}

void WriteSequence::BuildData() {
  data_.clear();
  if (mode_ != TransferMode::Menu) {
    AddBandLimits();
    AddMemory();
    AddCallChannels();
    AddVfos();
    AddProgrammableVfos();
    if (MarketCode(image_) == kMarketEurope) AddNarrowFlags();
    AddDtmf();
  }
  if (mode_ != TransferMode::Memory) AddMenu();
  Add("VMC 0,0");
  Add("VMC 1,0");
}

void WriteSequence::AddBandLimits() {
  for (int band = kBandCount - 1; band >= 0; --band) Add(BandLimitWriteCommand(image_, band));
}

void WriteSequence::AddMemory() {
  for (int index = 1; index <= kLastMemoryIndex; ++index) {
    Add(MemoryWriteCommand(image_, index));
    if (!image_.GetRecordField(RecordKind::Memory, index, ChannelField::RxFrequency).empty()) {
      Add(MemoryTransmitCommand(image_, index));
      Add(MemoryNameCommand(image_, index));
    }
    // The channel's last command sets the absolute position to its index; channel 5 reaches
    // position 5 when its last MW, MW 0,1 or MNA is answered.
    data_.back().position = index;
  }
}

void WriteSequence::AddCallChannels() {
  for (int channel = 0; channel < kCallSlotCount; ++channel) {
    Add(CallWriteCommand(image_, channel));
    Add(CallTransmitCommand(image_, channel));
    // Each call channel moves progress by one even when both its commands are empty.
    AddProgress(1);
  }
}

void WriteSequence::AddVfos() {
  for (int band = 0; band < kBandCount; ++band) {
    const std::string vfo = VfoWriteCommand(image_, band);
    if (!vfo.empty()) {
      Add(vfo);
      // PC follows VW only for a band with a non-empty VFO command, and only bands 1 and 6 give
      // one.
      Add(PowerWriteCommand(image_, band));
    }
    AddProgress(1);
  }
}

void WriteSequence::AddProgrammableVfos() {
  for (int band = kBandCount - 1; band >= 0; --band) {
    Add(ProgrammableVfoWriteCommand(image_, band));
    AddProgress(1);
  }
}

void WriteSequence::AddNarrowFlags() {
  Add("VMC 0,0");
  Add("VMC 1,0");
  Add("BC 0,0");
  Add("RBN 2", 3);
  Add("BC 1,1");
  Add("RBN 7", 3);
  Add("BC 0,0");
  // The radio takes a band's narrow setting for the band selected on its side, and needs a
  // moment after each band change.
  const auto addBand = [this](int band) {
    Add("RBN " + std::to_string(band + 1), 3);
    Add(NarrowWriteCommand(image_, band), 1, kBandSettleMs);
  };
  const bool wide = IsWideBand(image_);
  if (wide) {
    for (int band : {0, 3, 5, 7, 1}) addBand(band);
  } else {
    // Without wide band, the first side writes bands 7 and 1 only, with a lump progress of 9 in
    // place of the others.
    AddProgress(9);
    for (int band : {7, 1}) addBand(band);
  }
  Add("BC 1,1");
  if (wide) {
    for (int band : {4, 8, 2, 6}) addBand(band);
  } else {
    AddProgress(6);
    for (int band : {2, 6}) addBand(band);
  }
}

void WriteSequence::AddDtmf() {
  for (int memory = 0; memory < kDtmfSlotCount; ++memory) {
    Add(DtmfWriteCommand(image_, memory));
    Add(DtmfNameWriteCommand(image_, memory), memory < kDtmfSlotCount - 1 ? 1 : 0);
  }
}

void WriteSequence::AddMenu() {
  Add(BandSelectWriteCommand(image_), 1);
  Add(DualBandWriteCommand(image_), 1);
  for (const MenuCommand& command : MenuCommands(MarketCode(image_)))
    Add(MenuWriteCommand(image_, command), 1);
}

}  // namespace orb
