#include "transfer/ReadSequence.h"

#include <algorithm>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "transfer/RecordAssembly.h"

namespace orb {
namespace {

bool IsEdge(int index) {
  return index > kMemoryChannelCount;
}

}  // namespace

TransferAction ReadSequence::Start() {
  market_ = MarketCode(image_);
  wide_ = IsWideBand(image_);
  beaconRetried_ = false;
  position_ = 0;
  total_ = 0;
  counter_ = 0;
  item_ = 0;
  heldDualBand_.clear();
  resent_ = false;
  return Send(Step::Connect, "TC 1");
}

TransferAction ReadSequence::Send(Step step, std::string command, int delayMs) {
  step_ = step;
  lastCommand_ = command;
  lastDelayMs_ = delayMs;
  return TransferAction::SendCommand(std::move(command), delayMs, position_, total_);
}

TransferAction ReadSequence::Finish() {
  step_ = Step::Done;
  return TransferAction::Finished(position_, total_);
}

TransferAction ReadSequence::Fail(const char* message) {
  step_ = Step::Failed;
  failMessage_ = message;
  return TransferAction::Failed(failMessage_, position_, total_);
}

void ReadSequence::Advance(int by) {
  position_ += by;
}

TransferAction ReadSequence::OnAnswer(std::string_view answer) {
  if (step_ == Step::Done || step_ == Step::Idle) return Finish();
  if (step_ == Step::Failed) return Fail(failMessage_);
  answer = answer.substr(0, kMaxAnswerLength);
  market_ = MarketCode(image_);
  wide_ = IsWideBand(image_);
  const auto payload = [answer](std::size_t head) { return AnswerPayload(answer, head); };

  // An answer that carries data must repeat its command; anything else is noise on the line. It
  // is not stored and the command goes out once more; noise again ends the read as a radio that
  // stopped answering would. Answers that are only awaited, or compared whole, are taken as they
  // come.
  if (const std::size_t head = StoredHead(); head != std::string::npos) {
    if (!AnswerFitsCommand(answer, lastCommand_, head)) {
      if (resent_) return Fail(kTimeoutMessage);
      resent_ = true;
      return TransferAction::SendCommand(lastCommand_, lastDelayMs_, position_, total_);
    }
    resent_ = false;
  }

  switch (step_) {
    case Step::Connect:
      return Send(Step::Tnc, "TNC");
    case Step::Tnc:
      if (payload(0) == "TNC 2") return Send(Step::TncOff, "TNC 0");
      return Send(Step::AutoInfoOff, "AI 0");
    case Step::TncOff:
      return Send(Step::AutoInfoOff, "AI 0");
    case Step::AutoInfoOff:
      PrepareImage();
      return Send(Step::Beacon, "BCN");
    case Step::Beacon:
      if (payload(0) == "BCN 0") return Send(Step::Id, "ID");
      beaconRetried_ = false;
      return Send(Step::BeaconOff, "BCN 0");
    case Step::BeaconOff:
      if (payload(0) == "BCN 0" || beaconRetried_) return Send(Step::Id, "ID");
      beaconRetried_ = true;
      return Send(Step::BeaconOff, "BCN 0", kBeaconRetryMs);
    case Step::Id:
      if (payload(3) != kRadioModelId) return Fail();
      return Send(Step::RepeaterOff, "REP 0");
    case Step::RepeaterOff:
      return Send(Step::RemoteOff, "RC 0");
    case Step::RemoteOff:
      return Send(Step::VoiceScanOff, "VSC 0");
    case Step::VoiceScanOff:
      return Send(Step::Type, "TYD");
    case Step::Type:
      image_.SetMarketTypeRecord(payload(4));
      total_ = ProgressTotal(mode_, MarketCode(image_), IsWideBand(image_));
      return Send(Step::Voice, "VS3");
    case Step::Voice:
      image_.SetVoiceFlag(payload(4));
      return Send(Step::Limits, "FL");
    case Step::Limits:
      ParseRadioBandLimits(image_, payload(3));
      return Send(Step::DualBand, "DL");
    case Step::DualBand:
      // Held for the whole read: it becomes radio menu item 0 and is sent back at the end.
      heldDualBand_ = payload(3).substr(0, RadioImage::MenuItemWidth(MenuTable::Radio, 0) - 1);
      return Send(Step::DualBandOn, "DL 1");
    case Step::DualBandOn:
      return Send(Step::BeaconFinal, "BCN 0");
    case Step::BeaconFinal:
      if (mode_ == TransferMode::Menu) return StartMenu();
      return SendMemory(1);

    case Step::MemoryReceive: {
      std::string receive = payload(kMemoryReadHead);
      if (receive.size() < 5) {
        position_ = counter_;
        return NextMemory();
      }
      receive_ = std::move(receive);
      return Send(Step::MemoryTransmit, "MR 0,1," + MemoryChannelName(counter_));
    }
    case Step::MemoryTransmit:
      transmit_ = payload(IsEdge(counter_) ? kEdgeTransmitHead : kMemoryTransmitHead);
      return Send(Step::MemoryName, "MNA 0," + MemoryChannelName(counter_));
    case Step::MemoryName: {
      const std::string name = payload(IsEdge(counter_) ? kEdgeNameHead : kMemoryNameHead);
      image_.SetMemoryRecord(
          counter_, AssembleMemoryRecord(receive_, transmit_, name, IsEdge(counter_), market_));
      position_ = counter_;
      return NextMemory();
    }

    case Step::CallReceive:
      receive_ = payload(kCallHead);
      return Send(Step::CallTransmit, "CR " + std::to_string(counter_) + ",1");
    case Step::CallTransmit:
      image_.SetCallRecord(counter_,
                           AssembleCallRecord(counter_, receive_, payload(kCallHead), market_));
      Advance(1);
      if (counter_ == 0) return SendCall(1);
      return SendVfo(0);

    case Step::Vfo: {
      std::string vfo = payload(kVfoHead);
      if (counter_ == 1 || counter_ == 6) {
        receive_ = std::move(vfo);
        return Send(Step::Power, counter_ == 1 ? "PC 0" : "PC 1");
      }
      // A radio without the band answers with one character or less.
      if (vfo.size() > 1) image_.SetVfoRecord(counter_, AssembleVfoRecord(vfo));
      Advance(1);
      if (counter_ < kBandCount - 1) return SendVfo(counter_ + 1);
      return SendProgrammableVfo(kBandCount - 1);
    }
    case Step::Power:
      image_.SetVfoRecord(counter_, AssemblePoweredVfoRecord(receive_, payload(kPowerHead)));
      Advance(1);
      return SendVfo(counter_ + 1);

    case Step::ProgrammableVfo:
      image_.SetProgrammableVfoRecord(counter_, payload(kProgrammableVfoHead));
      Advance(1);
      if (counter_ > 0) return SendProgrammableVfo(counter_ - 1);
      return AfterProgrammableVfo();

    case Step::Narrow: {
      const NarrowItem& item = narrow_[item_];
      if (item.band >= 0) {
        const bool exists = !IsWideBandOnlyBand(item.band) || wide_;
        image_.SetNarrowFlag(item.band, exists ? payload(kNarrowHead) : std::string());
      }
      Advance(item.progress);
      if (item_ + 1 < narrow_.size()) return SendNarrow(item_ + 1);
      return SendDtmf(0);
    }

    case Step::Dtmf: {
      std::string code = payload(kDtmfHead);
      if (code.size() >= 4) {
        receive_ = std::move(code);
        return Send(Step::DtmfName, "DMN " + DtmfNumber(counter_));
      }
      Advance(1);
      if (counter_ < kDtmfSlotCount - 1) return SendDtmf(counter_ + 1);
      return AfterChannels();
    }
    case Step::DtmfName:
      image_.SetDtmfRecord(counter_, AssembleDtmfRecord(receive_, payload(kDtmfNameHead)));
      Advance(1);
      if (counter_ < kDtmfSlotCount - 1) return SendDtmf(counter_ + 1);
      return AfterChannels();

    case Step::BandSelect: {
      const std::string value = payload(kBandSelectHead);
      image_.SetRadioMenuItem(2, value.substr(0, std::min<std::size_t>(1, value.size())));
      image_.SetRadioMenuItem(1, value.size() >= 3 ? value.substr(2, 1) : std::string());
      image_.SetRadioMenuItem(0, heldDualBand_);
      Advance(1);
      return SendMenu(0);
    }
    case Step::Menu: {
      const MenuCommand& command = (*menu_)[item_];
      std::string value = payload(std::char_traits<char>::length(command.write));
      if (value.empty() && command.emptyValue) value = command.emptyValue;
      image_.SetMenuItem(command.table, command.item, value);
      Advance(1);
      return SendMenu(item_ + 1);
    }

    case Step::Closing:
      return Finish();

    case Step::Idle:
    case Step::Done:
    case Step::Failed:
      break;
  }
  return Finish();
}

std::size_t ReadSequence::StoredHead() const {
  switch (step_) {
    case Step::Type:
    case Step::Voice:
      return 4;
    case Step::Limits:
    case Step::DualBand:
      return 3;
    case Step::MemoryReceive:
      return kMemoryReadHead;
    case Step::MemoryTransmit:
      return IsEdge(counter_) ? kEdgeTransmitHead : kMemoryTransmitHead;
    case Step::MemoryName:
      return IsEdge(counter_) ? kEdgeNameHead : kMemoryNameHead;
    case Step::CallReceive:
    case Step::CallTransmit:
      return kCallHead;
    case Step::Vfo:
      return kVfoHead;
    case Step::Power:
      return kPowerHead;
    case Step::ProgrammableVfo:
      return kProgrammableVfoHead;
    case Step::Narrow:
      // Only "NAR" reads a flag; "VMC", "BC" and "RBN" are settings sent to the radio.
      return narrow_[item_].band >= 0 ? kNarrowHead : std::string::npos;
    case Step::Dtmf:
      return kDtmfHead;
    case Step::DtmfName:
      return kDtmfNameHead;
    case Step::BandSelect:
      return kBandSelectHead;
    case Step::Menu:
      return std::char_traits<char>::length((*menu_)[item_].write);
    default:
      return std::string::npos;
  }
}

void ReadSequence::PrepareImage() {
  // The factory state of the market type the document had before the read: whatever the radio
  // does not report keeps its factory value.
  switch (mode_) {
    case TransferMode::All:
      image_.ClearImage();
      LoadFactoryChannels(image_);
      LoadFactoryMenuItems(image_);
      break;
    case TransferMode::Memory:
      image_.ClearImage();
      LoadFactoryChannels(image_);
      break;
    case TransferMode::Menu:
      LoadFactoryMenuItems(image_);
      break;
  }
}

TransferAction ReadSequence::SendMemory(int index) {
  counter_ = index;
  return Send(Step::MemoryReceive, "MR 0,0," + MemoryChannelName(index));
}

TransferAction ReadSequence::NextMemory() {
  if (counter_ < kLastMemoryIndex) return SendMemory(counter_ + 1);
  return SendCall(0);
}

TransferAction ReadSequence::SendCall(int channel) {
  counter_ = channel;
  return Send(Step::CallReceive, "CR " + std::to_string(channel) + ",0");
}

TransferAction ReadSequence::SendVfo(int band) {
  counter_ = band;
  return Send(Step::Vfo, "VR " + std::to_string(band + 1));
}

TransferAction ReadSequence::SendProgrammableVfo(int band) {
  counter_ = band;
  return Send(Step::ProgrammableVfo, "PV " + std::to_string(band + 1));
}

TransferAction ReadSequence::AfterProgrammableVfo() {
  if (market_ != kMarketEurope) return SendDtmf(0);
  // The radio reports a band's narrow setting only for the band selected on its side, and needs
  // a moment after each band change.
  narrow_ = {{"VMC 0,0"}, {"VMC 1,0"},     {"BC 0,0"}, {"RBN 2", 0, 3},
             {"BC 1,1"},  {"RBN 7", 0, 3}, {"BC 0,0"}};
  for (int band : {0, 3, 5, 7, 1}) {
    narrow_.push_back({"RBN " + std::to_string(band + 1), 0, 3});
    narrow_.push_back({"NAR 0", kBandSettleMs, 1, band});
  }
  narrow_.push_back({"BC 1,1"});
  for (int band : {2, 4, 8, 6}) {
    narrow_.push_back({"RBN " + std::to_string(band + 1), 0, 3});
    narrow_.push_back({"NAR 1", kBandSettleMs, 1, band});
  }
  return SendNarrow(0);
}

TransferAction ReadSequence::SendNarrow(std::size_t item) {
  item_ = item;
  return Send(Step::Narrow, narrow_[item].command, narrow_[item].delayMs);
}

TransferAction ReadSequence::SendDtmf(int memory) {
  counter_ = memory;
  return Send(Step::Dtmf, "DM " + DtmfNumber(memory));
}

TransferAction ReadSequence::AfterChannels() {
  if (mode_ == TransferMode::Memory) return SendClosing();
  return StartMenu();
}

TransferAction ReadSequence::StartMenu() {
  menu_ = &MenuCommands(market_);
  return Send(Step::BandSelect, "BC");
}

TransferAction ReadSequence::SendMenu(std::size_t item) {
  if (item >= menu_->size()) return SendClosing();
  item_ = item;
  if (static_cast<int>(item) == FirstAerolinkCommand(market_)) Advance(1);
  return Send(Step::Menu, (*menu_)[item].read);
}

TransferAction ReadSequence::SendClosing() {
  return Send(Step::Closing, "DL " + heldDualBand_);
}

}  // namespace orb
