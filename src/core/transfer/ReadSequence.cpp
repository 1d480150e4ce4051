#include "transfer/ReadSequence.h"

#include <algorithm>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "menus/MenuItemForm.h"
#include "transfer/AnswerForms.h"
#include "transfer/RecordAssembly.h"

namespace orb {
namespace {

bool IsEdge(int index) {
  return index > kMemoryChannelCount;
}

}  // namespace

TransferAction ReadSequence::Start() {
  s_ = State{};
  s_.market = MarketCode(image_);
  s_.wide = IsWideBand(image_);
  previous_.reset();
  letGoBy_ = false;
  return Send(Step::Connect, "TC 1");
}

TransferAction ReadSequence::Send(Step step, std::string command, int delayMs) {
  s_.step = step;
  s_.lastCommand = command;
  s_.lastDelayMs = delayMs;
  return TransferAction::SendCommand(std::move(command), delayMs, s_.position, s_.total);
}

TransferAction ReadSequence::Finish() {
  s_.step = Step::Done;
  return TransferAction::Finished(s_.position, s_.total);
}

TransferAction ReadSequence::Fail(const char* message, TransferFailure failure) {
  s_.step = Step::Failed;
  s_.failMessage = message;
  s_.failure = failure;
  return TransferAction::Failed(failure, s_.failMessage, s_.position, s_.total);
}

void ReadSequence::Advance(int by) {
  s_.position += by;
}

TransferAction ReadSequence::OnAnswer(std::string_view answer) {
  if (s_.step == Step::Done || s_.step == Step::Idle) return Finish();
  if (s_.step == Step::Failed) return Fail(s_.failMessage, s_.failure);
  std::string line;
  line.reserve(std::min(answer.size(), kMaxAnswerLength));
  for (char c : answer.substr(0, kMaxAnswerLength))
    if (c != '\r') line.push_back(c);
  // A lone carriage return is no answer; the answer time goes on.
  if (line.empty()) return TransferAction::Waiting(s_.position, s_.total);
  if (letGoBy_) {
    letGoBy_ = false;
    return held_;
  }

  // Answers compared whole ("BCN 1" to "BCN 0", say) are what they are.
  const bool compared = s_.step == Step::Tnc || s_.step == Step::Beacon ||
                        s_.step == Step::BeaconOff || s_.step == Step::Id;
  if (previous_ && !compared) {
    const State& before = previous_->state;
    // The answer to the command before, arriving now: late behind a stray line that was taken
    // for "no data", or a second copy after that command was sent once more.
    const std::string_view view(line);
    if (before.lastCommand != s_.lastCommand &&
        view.substr(0, before.lastCommand.size()) == before.lastCommand &&
        view.substr(0, s_.lastCommand.size()) != s_.lastCommand &&
        Judge(line, before) == Verdict::Data) {
      if (previous_->noData) return GoBack(line);
      return TransferAction::Waiting(s_.position, s_.total);
    }
  }

  const bool stored = StoredHead(s_) != std::string::npos;
  const Verdict verdict = Judge(line, s_);
  // A setting's answer is only awaited, and any line counts; but one that echoes nothing may be
  // the tail of the answer before.
  const bool suspect = stored ? verdict == Verdict::Noise : !IsEcho(line, s_.lastCommand);
  if (suspect && previous_) {
    // The tail of the answer before, cut off by a stray carriage return: that answer may have
    // passed as a shorter value, so it is asked for again.
    // When the first part said nothing by itself, the two parts are that answer; when it
    // passed as a value, the line cannot tell a cut answer from a stray line behind a whole one.
    const State& before = previous_->state;
    if (StoredHead(before) != std::string::npos &&
        Judge(previous_->line + line, before) == Verdict::Data) {
      if (previous_->noData) return GoBack(previous_->line + line);
      return AskAgainBefore();
    }
  }
  if (verdict != Verdict::Noise) return Take(line, verdict);
  if (s_.resent) return Fail(kTimeoutMessage, TransferFailure::Timeout);
  s_.resent = true;
  return TransferAction::SendCommand(s_.lastCommand, s_.lastDelayMs, s_.position, s_.total);
}

TransferAction ReadSequence::Take(const std::string& line, Verdict verdict) {
  if (!previous_) previous_ = std::make_unique<Previous>();
  previous_->state = s_;
  SaveImage(*previous_);
  previous_->line = line;
  previous_->noData = verdict == Verdict::NoData;
  s_.resent = false;
  return Handle(line);
}

void ReadSequence::SaveImage(Previous& previous) const {
  previous.saved.clear();
  previous.image.reset();
  const auto record = [&](RecordKind kind, int index) {
    previous.saved.push_back({false, kind, MenuTable::Radio, index, image_.GetRecord(kind, index)});
  };
  const auto item = [&](MenuTable table, int index) {
    previous.saved.push_back(
        {true, RecordKind::Memory, table, index, image_.GetMenuItem(table, index)});
  };
  const int counter = s_.counter;
  switch (s_.step) {
    case Step::AutoInfoOff:  // the image is prepared for the mode here
      previous.image = std::make_unique<RadioImage>(image_);
      break;
    case Step::Type:
      record(RecordKind::MarketType, 0);
      break;
    case Step::Voice:
      record(RecordKind::Voice, 0);
      break;
    case Step::Limits:
      for (int band = 0; band < kBandCount; ++band) record(RecordKind::BandLimit, band);
      break;
    case Step::MemoryName:
      record(RecordKind::Memory, counter);
      break;
    case Step::CallTransmit:
      record(RecordKind::Call, counter);
      break;
    case Step::Vfo:
    case Step::Power:
      record(RecordKind::Vfo, counter);
      break;
    case Step::ProgrammableVfo:
      record(RecordKind::ProgrammableVfo, counter);
      break;
    case Step::Narrow:
      if (NarrowItems()[s_.item].band >= 0)
        record(RecordKind::NarrowFlag, NarrowItems()[s_.item].band);
      break;
    case Step::DtmfName:
      record(RecordKind::Dtmf, counter);
      break;
    case Step::BandSelect:
      for (int n = 0; n <= 2; ++n) item(MenuTable::Radio, n);
      break;
    case Step::Menu:
      item((*s_.menu)[s_.item].table, (*s_.menu)[s_.item].item);
      break;
    default:  // steps that store nothing in the image
      break;
  }
}

void ReadSequence::RestoreImage(const Previous& previous) {
  if (previous.image) image_ = *previous.image;
  for (const SavedSlot& slot : previous.saved) {
    if (slot.menu)
      image_.SetMenuItem(slot.table, slot.index, slot.text);
    else
      image_.SetRecord(slot.kind, slot.index, slot.text);
  }
}

TransferAction ReadSequence::GoBack(const std::string& line) {
  const std::string outstanding = s_.lastCommand;
  s_ = previous_->state;
  RestoreImage(*previous_);
  previous_->noData = false;
  previous_->line = line;
  s_.resent = false;
  TransferAction next = Handle(line);
  if (next.kind != TransferAction::Kind::Send) return next;
  if (next.command == outstanding && next.delayMs == 0)
    return TransferAction::Waiting(next.position, next.total);
  letGoBy_ = true;
  held_ = next;
  return TransferAction::Waiting(s_.position, s_.total);
}

TransferAction ReadSequence::AskAgainBefore() {
  const bool resent = s_.resent;
  // A command that has since set the same item ("DL 1" after "DL") makes a second answer
  // worthless: the read cannot go on with certainty.
  const std::string& before = previous_->state.lastCommand;
  if (s_.lastCommand.rfind(before + ' ', 0) == 0)
    return Fail(kTimeoutMessage, TransferFailure::Timeout);
  s_ = previous_->state;
  RestoreImage(*previous_);
  if (resent || s_.resent) return Fail(kTimeoutMessage, TransferFailure::Timeout);
  s_.resent = true;
  // The line no longer says where the radio stands: the command before goes out once more
  // after the answer still outstanding.
  previous_.reset();
  letGoBy_ = true;
  held_ = TransferAction::SendCommand(s_.lastCommand, 0, s_.position, s_.total);
  return TransferAction::Waiting(s_.position, s_.total);
}

bool ReadSequence::IsEcho(std::string_view line, std::string_view command) {
  // The command or its start, or its word and blank followed by anything.
  if (command.substr(0, line.size()) == line) return true;
  const std::size_t blank = command.find(' ');
  return blank != std::string_view::npos &&
         line.substr(0, blank + 1) == command.substr(0, blank + 1);
}

std::string ReadSequence::HeadText(const State& state) {
  const std::size_t head = StoredHead(state);
  const std::string& command = state.lastCommand;
  if (head == std::string::npos || head <= command.size()) return command.substr(0, head);
  if (state.step == Step::Menu) return (*state.menu)[state.item].write;
  switch (state.step) {
    case Step::Type:
    case Step::Voice:
    case Step::Limits:
    case Step::DualBand:
    case Step::BandSelect:
      return command + ' ';
    default:
      return command + ',';
  }
}

bool ReadSequence::EmptyAllowed(const State& state) {
  switch (state.step) {
    case Step::Type:
    case Step::Power:
    case Step::BandSelect:
      return false;
    case Step::Narrow: {
      // A radio that lacks the band has no flag to report for it.
      const int band = NarrowItems()[state.item].band;
      return band >= 0 && IsWideBandOnlyBand(band) && !state.wide;
    }
    case Step::DualBand: {
      const FieldForm form = MenuItemForm(MenuTable::Radio, 0);
      return form.optional || form.kind == FieldForm::Kind::Text;
    }
    case Step::Menu: {
      const MenuCommand& command = (*state.menu)[state.item];
      const FieldForm form = MenuItemForm(command.table, command.item);
      return command.emptyValue || form.optional || form.kind == FieldForm::Kind::Text;
    }
    default:
      return true;
  }
}

ReadSequence::Verdict ReadSequence::Judge(std::string_view line, const State& state) const {
  if (line == "N") return Verdict::NoData;
  const std::size_t head = StoredHead(state);
  const std::string_view command = state.lastCommand;
  if (head == std::string::npos) {
    // A setting's answer that stops short of repeating its command says nothing.
    const bool cut = line.size() < command.size() && command.substr(0, line.size()) == line;
    return cut ? Verdict::NoData : Verdict::Data;
  }
  // The command, its head or the start of either, and nothing after: the radio has nothing for
  // the item. An item that always holds a value cannot answer so; there the value was lost.
  const std::string headText = HeadText(state);
  if (command.substr(0, line.size()) == line ||
      std::string_view(headText).substr(0, line.size()) == line)
    return EmptyAllowed(state) ? Verdict::NoData : Verdict::Noise;
  // An empty channel may also come back as the command and a comma: a payload too short to be
  // a channel, which the read takes as the empty slot. (A DTMF code may be one digit: there a
  // bare comma may be a code that lost its digit.)
  if (state.step == Step::MemoryReceive && line.size() == command.size() + 1 &&
      line.substr(0, command.size()) == command && line.back() == ',')
    return Verdict::NoData;
  if (line.substr(0, headText.size()) != headText || line.size() <= head) return Verdict::Noise;
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return Verdict::Noise;
  }
  return PayloadFits(line.substr(head), state) ? Verdict::Data : Verdict::Noise;
}

namespace {

// The bands only a wide-band radio has must come exactly when the market type said wide-band: a
// market type that lost its last field on the line shows here.
bool LimitsFitMarket(std::string_view payload, bool wide) {
  RadioImage scratch;
  ParseRadioBandLimits(scratch, payload);
  for (int band = 0; band < kBandCount; ++band)
    if (IsWideBandOnlyBand(band) && !scratch.GetBandLimitRecord(band).empty() && !wide)
      return false;
  return true;
}

}  // namespace

bool ReadSequence::PayloadFits(std::string_view payload, const State& state) const {
  const int counter = state.counter;
  switch (state.step) {
    case Step::Type:
      return MarketTypeFits(payload);
    case Step::Voice:
      return VoiceFlagFits(payload);
    case Step::Limits:
      return BandLimitsFit(payload) && LimitsFitMarket(payload, state.wide);
    case Step::DualBand:
      return DualBandFits(payload);
    case Step::MemoryReceive:
      return MemoryReceiveFits(payload, MemoryChannelName(counter), IsEdge(counter));
    case Step::MemoryTransmit:
    case Step::CallTransmit:
      return TransmitPartFits(payload);
    case Step::MemoryName:
      return ChannelNameFits(payload, state.market);
    case Step::CallReceive:
      return CallReceiveFits(payload);
    case Step::Vfo:
      return VfoReceiveFits(payload, counter);
    case Step::Power:
      return PowerFits(payload);
    case Step::ProgrammableVfo:
      return ProgrammableVfoFits(payload, counter);
    case Step::Narrow:
      return NarrowFlagFits(payload);
    case Step::Dtmf:
      return DtmfCodeFits(payload, counter);
    case Step::DtmfName:
      return ChannelNameFits(payload, state.market);
    case Step::BandSelect:
      return BandSelectFits(payload);
    case Step::Menu: {
      const MenuCommand& command = (*state.menu)[state.item];
      return MenuValueFits(command.table, command.item, payload, state.market);
    }
    default:
      return true;
  }
}

TransferAction ReadSequence::Handle(std::string_view answer) {
  s_.market = MarketCode(image_);
  s_.wide = IsWideBand(image_);
  const auto payload = [answer](std::size_t head) { return AnswerPayload(answer, head); };

  switch (s_.step) {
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
      s_.beaconRetried = false;
      return Send(Step::BeaconOff, "BCN 0");
    case Step::BeaconOff:
      if (payload(0) == "BCN 0" || s_.beaconRetried) return Send(Step::Id, "ID");
      s_.beaconRetried = true;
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
      s_.total = ProgressTotal(mode_, MarketCode(image_), IsWideBand(image_));
      return Send(Step::Voice, "VS3");
    case Step::Voice:
      image_.SetVoiceFlag(payload(4));
      return Send(Step::Limits, "FL");
    case Step::Limits:
      ParseRadioBandLimits(image_, payload(3));
      return Send(Step::DualBand, "DL");
    case Step::DualBand:
      // Held for the whole read: it becomes radio menu item 0 and is sent back at the end.
      s_.heldDualBand = payload(3).substr(0, RadioImage::MenuItemWidth(MenuTable::Radio, 0) - 1);
      return Send(Step::DualBandOn, "DL 1");
    case Step::DualBandOn:
      return Send(Step::BeaconFinal, "BCN 0");
    case Step::BeaconFinal:
      if (mode_ == TransferMode::Menu) return StartMenu();
      return SendMemory(1);

    case Step::MemoryReceive: {
      std::string receive = payload(kMemoryReadHead);
      if (receive.size() < 5) {
        s_.position = s_.counter;
        return NextMemory();
      }
      s_.receive = std::move(receive);
      return Send(Step::MemoryTransmit, "MR 0,1," + MemoryChannelName(s_.counter));
    }
    case Step::MemoryTransmit:
      s_.transmit = payload(IsEdge(s_.counter) ? kEdgeTransmitHead : kMemoryTransmitHead);
      return Send(Step::MemoryName, "MNA 0," + MemoryChannelName(s_.counter));
    case Step::MemoryName: {
      const std::string name = payload(IsEdge(s_.counter) ? kEdgeNameHead : kMemoryNameHead);
      image_.SetMemoryRecord(s_.counter, AssembleMemoryRecord(s_.receive, s_.transmit, name,
                                                              IsEdge(s_.counter), s_.market));
      s_.position = s_.counter;
      return NextMemory();
    }

    case Step::CallReceive:
      s_.receive = payload(kCallHead);
      return Send(Step::CallTransmit, "CR " + std::to_string(s_.counter) + ",1");
    case Step::CallTransmit:
      image_.SetCallRecord(
          s_.counter, AssembleCallRecord(s_.counter, s_.receive, payload(kCallHead), s_.market));
      Advance(1);
      if (s_.counter == 0) return SendCall(1);
      return SendVfo(0);

    case Step::Vfo: {
      std::string vfo = payload(kVfoHead);
      if (s_.counter == 1 || s_.counter == 6) {
        s_.receive = std::move(vfo);
        return Send(Step::Power, s_.counter == 1 ? "PC 0" : "PC 1");
      }
      // A radio without the band answers with one character or less.
      if (vfo.size() > 1) image_.SetVfoRecord(s_.counter, AssembleVfoRecord(vfo));
      Advance(1);
      if (s_.counter < kBandCount - 1) return SendVfo(s_.counter + 1);
      return SendProgrammableVfo(kBandCount - 1);
    }
    case Step::Power:
      image_.SetVfoRecord(s_.counter, AssemblePoweredVfoRecord(s_.receive, payload(kPowerHead)));
      Advance(1);
      return SendVfo(s_.counter + 1);

    case Step::ProgrammableVfo:
      image_.SetProgrammableVfoRecord(s_.counter, payload(kProgrammableVfoHead));
      Advance(1);
      if (s_.counter > 0) return SendProgrammableVfo(s_.counter - 1);
      return AfterProgrammableVfo();

    case Step::Narrow: {
      const NarrowItem& item = NarrowItems()[s_.item];
      if (item.band >= 0) {
        const bool exists = !IsWideBandOnlyBand(item.band) || s_.wide;
        image_.SetNarrowFlag(item.band, exists ? payload(kNarrowHead) : std::string());
      }
      Advance(item.progress);
      if (s_.item + 1 < NarrowItems().size()) return SendNarrow(s_.item + 1);
      return SendDtmf(0);
    }

    case Step::Dtmf: {
      std::string code = payload(kDtmfHead);
      if (code.size() >= 4) {
        s_.receive = std::move(code);
        return Send(Step::DtmfName, "DMN " + DtmfNumber(s_.counter));
      }
      Advance(1);
      if (s_.counter < kDtmfSlotCount - 1) return SendDtmf(s_.counter + 1);
      return AfterChannels();
    }
    case Step::DtmfName:
      image_.SetDtmfRecord(s_.counter, AssembleDtmfRecord(s_.receive, payload(kDtmfNameHead)));
      Advance(1);
      if (s_.counter < kDtmfSlotCount - 1) return SendDtmf(s_.counter + 1);
      return AfterChannels();

    case Step::BandSelect: {
      const std::string value = payload(kBandSelectHead);
      image_.SetRadioMenuItem(2, value.substr(0, std::min<std::size_t>(1, value.size())));
      image_.SetRadioMenuItem(1, value.size() >= 3 ? value.substr(2, 1) : std::string());
      image_.SetRadioMenuItem(0, s_.heldDualBand);
      Advance(1);
      return SendMenu(0);
    }
    case Step::Menu: {
      const MenuCommand& command = (*s_.menu)[s_.item];
      std::string value = payload(std::char_traits<char>::length(command.write));
      if (value.empty() && command.emptyValue) value = command.emptyValue;
      image_.SetMenuItem(command.table, command.item, value);
      Advance(1);
      return SendMenu(s_.item + 1);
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

std::size_t ReadSequence::StoredHead(const State& s) {
  switch (s.step) {
    case Step::Type:
    case Step::Voice:
      return 4;
    case Step::Limits:
    case Step::DualBand:
      return 3;
    case Step::MemoryReceive:
      return kMemoryReadHead;
    case Step::MemoryTransmit:
      return IsEdge(s.counter) ? kEdgeTransmitHead : kMemoryTransmitHead;
    case Step::MemoryName:
      return IsEdge(s.counter) ? kEdgeNameHead : kMemoryNameHead;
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
      return NarrowItems()[s.item].band >= 0 ? kNarrowHead : std::string::npos;
    case Step::Dtmf:
      return kDtmfHead;
    case Step::DtmfName:
      return kDtmfNameHead;
    case Step::BandSelect:
      return kBandSelectHead;
    case Step::Menu:
      return std::char_traits<char>::length((*s.menu)[s.item].write);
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
  s_.counter = index;
  return Send(Step::MemoryReceive, "MR 0,0," + MemoryChannelName(index));
}

TransferAction ReadSequence::NextMemory() {
  if (s_.counter < kLastMemoryIndex) return SendMemory(s_.counter + 1);
  return SendCall(0);
}

TransferAction ReadSequence::SendCall(int channel) {
  s_.counter = channel;
  return Send(Step::CallReceive, "CR " + std::to_string(channel) + ",0");
}

TransferAction ReadSequence::SendVfo(int band) {
  s_.counter = band;
  return Send(Step::Vfo, "VR " + std::to_string(band + 1));
}

TransferAction ReadSequence::SendProgrammableVfo(int band) {
  s_.counter = band;
  return Send(Step::ProgrammableVfo, "PV " + std::to_string(band + 1));
}

TransferAction ReadSequence::AfterProgrammableVfo() {
  if (s_.market != kMarketEurope) return SendDtmf(0);
  return SendNarrow(0);
}

const std::vector<ReadSequence::NarrowItem>& ReadSequence::NarrowItems() {
  // The radio reports a band's narrow setting only for the band selected on its side, and needs
  // a moment after each band change.
  static const std::vector<NarrowItem> items = [] {
    std::vector<NarrowItem> list = {{"VMC 0,0"}, {"VMC 1,0"},     {"BC 0,0"}, {"RBN 2", 0, 3},
                                    {"BC 1,1"},  {"RBN 7", 0, 3}, {"BC 0,0"}};
    for (int band : {0, 3, 5, 7, 1}) {
      list.push_back({"RBN " + std::to_string(band + 1), 0, 3});
      list.push_back({"NAR 0", kBandSettleMs, 1, band});
    }
    list.push_back({"BC 1,1"});
    for (int band : {2, 4, 8, 6}) {
      list.push_back({"RBN " + std::to_string(band + 1), 0, 3});
      list.push_back({"NAR 1", kBandSettleMs, 1, band});
    }
    return list;
  }();
  return items;
}

TransferAction ReadSequence::SendNarrow(std::size_t item) {
  s_.item = item;
  return Send(Step::Narrow, NarrowItems()[item].command, NarrowItems()[item].delayMs);
}

TransferAction ReadSequence::SendDtmf(int memory) {
  s_.counter = memory;
  return Send(Step::Dtmf, "DM " + DtmfNumber(memory));
}

TransferAction ReadSequence::AfterChannels() {
  if (mode_ == TransferMode::Memory) return SendClosing();
  return StartMenu();
}

TransferAction ReadSequence::StartMenu() {
  s_.menu = &MenuCommands(s_.market);
  return Send(Step::BandSelect, "BC");
}

TransferAction ReadSequence::SendMenu(std::size_t item) {
  if (item >= s_.menu->size()) return SendClosing();
  s_.item = item;
  if (static_cast<int>(item) == FirstAerolinkCommand(s_.market)) Advance(1);
  return Send(Step::Menu, (*s_.menu)[item].read);
}

TransferAction ReadSequence::SendClosing() {
  return Send(Step::Closing, "DL " + s_.heldDualBand);
}

}  // namespace orb
