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
// Every answer is checked before it is stored. An empty line is no answer: the read keeps
// waiting. A short answer means "no data" only when it is "N" or the command's own head (or the
// start of it); an answer with data must repeat its command and its payload must have the form
// of the record it fills. Anything else is noise on the line: it is not stored and the command
// is sent once more; a second one in a row ends the read as if the radio had stopped answering.
// Two kinds of damage show only one line later, and are mended by going back one command:
//   - a stray line taken for "no data", followed by the real answer to the command before: the
//     late answer is stored for its own command and the read goes on from there;
//   - an answer cut in two by a stray carriage return, whose tail arrives as noise: the first
//     part may have passed as a shorter value, so the command before is asked again.
// In both cases the answer to the command then outstanding is let go by before the read goes
// on. On a clean line the order of commands is never changed.

#include <memory>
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

  int Position() const { return s_.position; }
  int Total() const { return s_.total; }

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

  // What an answer line is to the step waiting for it.
  enum class Verdict { Data, NoData, Noise };

  // Everything a read holds between two answers; kept once more from before the last answer
  // so that the read can go back one command.
  struct State {
    Step step = Step::Idle;
    char market = '\0';
    bool wide = false;
    bool beaconRetried = false;
    int position = 0;
    int total = 0;
    std::string lastCommand;  // the command the next answer answers
    int lastDelayMs = 0;
    bool resent = false;  // lastCommand was sent again after a noisy answer
    const char* failMessage = kInvalidRadioMessage;
    TransferFailure failure = TransferFailure::WrongRadio;
    int counter = 0;  // memory index, call channel, band or DTMF memory of the current step
    std::string receive;
    std::string transmit;
    std::string heldDualBand;
    std::size_t item = 0;  // narrow-flag or menu command
    const std::vector<MenuCommand>* menu = nullptr;
  };

  // One slot of the image as it was before an answer was taken.
  struct SavedSlot {
    bool menu = false;
    RecordKind kind = RecordKind::Memory;
    MenuTable table = MenuTable::Radio;
    int index = 0;
    std::string text;
  };

  // The answer before the current one, and the read as it stood before taking it: the state,
  // and the image slots that answer's step may write (the whole image only where the read
  // prepares it).
  struct Previous {
    State state;
    std::vector<SavedSlot> saved;
    std::unique_ptr<RadioImage> image;
    std::string line;
    bool noData = false;
  };

  TransferAction Send(Step step, std::string command, int delayMs = 0);
  TransferAction Finish();
  TransferAction Fail(const char* message = kInvalidRadioMessage,
                      TransferFailure failure = TransferFailure::WrongRadio);
  // The head length of a step's answer when that answer is stored, else npos.
  static std::size_t StoredHead(const State& state);
  // The exact head a stored answer begins with: the command and the separator behind it.
  static std::string HeadText(const State& state);
  // Whether a setting's answer repeats its command, as the radio answers a setting it takes.
  static bool IsEcho(std::string_view line, std::string_view command);
  // Whether the item may be reported empty (an item that always holds a value may not).
  static bool EmptyAllowed(const State& state);
  Verdict Judge(std::string_view line, const State& state) const;
  bool PayloadFits(std::string_view payload, const State& state) const;
  TransferAction Take(const std::string& line, Verdict verdict);
  TransferAction Handle(std::string_view answer);
  TransferAction GoBack(const std::string& line);
  void SaveImage(Previous& previous) const;
  void RestoreImage(const Previous& previous);
  TransferAction AskAgainBefore();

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

  static const std::vector<NarrowItem>& NarrowItems();

  RadioImage& image_;
  TransferMode mode_;
  State s_;
  std::unique_ptr<Previous> previous_;
  // After going back: the answer to the command still outstanding is let go by, then `held_`
  // is done.
  bool letGoBy_ = false;
  TransferAction held_;
};

}  // namespace orb
