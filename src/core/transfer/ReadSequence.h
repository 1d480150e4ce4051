#pragma once
// Reading the radio into the image, as a state machine of commands and answers.
//
// Start() gives the first command; every answer line goes to OnAnswer(), which stores what the
// answer carries and says what to send next. Order of a read:
//   prologue   TC 1, TNC (TNC 0 when the radio answers "TNC 2"), AI 0 (the image is prepared
//              for the mode here), BCN (BCN 0 until the beacon is off, one retry after 1 s),
//              ID (must be XR-Q480), REP 0, RC 0, VSC 0, TYD (market type), VS3 (voice), FL
//              (band limits), DL (held), DL 1, BCN 0
//   channels   (All, Memory) MR 0,0 / MR 0,1 / MNA 0 for 001..200 and L0..U9, CR for both call
//              channels, VR 1..9 with PC 0 after band 2 and PC 1 after band 7, PV 9..1,
//              the narrow flags (Europe), DM / DMN 00..09
//   menu       (All, Menu) BC, radio items 3..45, packet, SSTV, Aerolink (U.S.A./Canada)
//   closing    DL <held value>
// The image is not restored when a read ends early.
//
// An answer that carries data but does not begin with the command it answers is noise on the
// line: it is not stored and the command is sent once more; a second one in a row ends the read
// as if the radio had stopped answering. The order of commands is otherwise never changed.

#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"
#include "transfer/CommandTables.h"
#include "transfer/TransferAction.h"

namespace orb {

class ReadSequence {
 public:
  ReadSequence(RadioImage& image, TransferMode mode) : image_(image), mode_(mode) {}

  TransferAction Start();
  // One answer line (a trailing carriage return may be left on). After Finish or Fail every
  // further answer gives Finish or Fail again and changes nothing.
  TransferAction OnAnswer(std::string_view answer);

  int Position() const { return position_; }
  int Total() const { return total_; }

 private:
  enum class Step {
    Idle,
    Connect,
    Tnc,
    TncOff,
    AutoInfoOff,
    Beacon,
    BeaconOff,
    Id,
    RepeaterOff,
    RemoteOff,
    VoiceScanOff,
    Type,
    Voice,
    Limits,
    DualBand,
    DualBandOn,
    BeaconFinal,
    MemoryReceive,
    MemoryTransmit,
    MemoryName,
    CallReceive,
    CallTransmit,
    Vfo,
    Power,
    ProgrammableVfo,
    Narrow,
    Dtmf,
    DtmfName,
    BandSelect,
    Menu,
    Closing,
    Done,
    Failed,
  };

  // One command of the narrow-flag phase.
  struct NarrowItem {
    std::string command;
    int delayMs = 0;
    int progress = 0;
    int band = -1;  // the flag of this band is read by the command
  };

  TransferAction Send(Step step, std::string command, int delayMs = 0);
  TransferAction Finish();
  TransferAction Fail(const char* message = kInvalidRadioMessage);
  // The head length of the current step's answer when that answer is stored, else npos.
  std::size_t StoredHead() const;

  void PrepareImage();
  TransferAction StartChannels();
  TransferAction SendMemory(int index);
  TransferAction NextMemory();
  TransferAction SendCall(int channel);
  TransferAction SendVfo(int band);
  TransferAction SendProgrammableVfo(int band);
  TransferAction AfterProgrammableVfo();
  TransferAction SendNarrow(std::size_t item);
  TransferAction SendDtmf(int memory);
  TransferAction AfterChannels();
  TransferAction StartMenu();
  TransferAction SendMenu(std::size_t item);
  TransferAction SendClosing();
  void Advance(int by);

  RadioImage& image_;
  TransferMode mode_;
  Step step_ = Step::Idle;
  char market_ = '\0';
  bool wide_ = false;
  bool beaconRetried_ = false;
  int position_ = 0;
  int total_ = 0;

  std::string lastCommand_;  // the command the next answer answers
  int lastDelayMs_ = 0;
  bool resent_ = false;  // lastCommand_ was sent again after a noisy answer
  const char* failMessage_ = kInvalidRadioMessage;

  int counter_ = 0;  // memory index, call channel, band or DTMF memory of the current step
  std::string receive_;
  std::string transmit_;
  std::string heldDualBand_;
  std::vector<NarrowItem> narrow_;
  std::size_t item_ = 0;  // narrow-flag or menu command
  const std::vector<MenuCommand>* menu_ = nullptr;
};

}  // namespace orb
