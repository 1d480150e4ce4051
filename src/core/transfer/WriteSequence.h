#pragma once
// Writing the image to the radio, as a state machine of commands and answers.
//
// Order of a write:
//   prologue   TC 1, AI 0, BCN (BCN 0 until the beacon is off, one retry after 1 s), ID (must
//              answer "ID XR-Q480"), REP 0, RC 0, VSC 0, TNC 0, TYD (the radio's market code must
//              be the document's; nothing has been written before this check), DL 1, BCN 0
//   channels   (All, Memory) band limits as PV 9..1, MW / MW 0,1 / MNA for 001..200 and
//              L0..U9, CW for both call channels, VW 1..9 with PC after bands 2 and 7, PV 9..1,
//              the narrow flags (Europe), DM and DMN 00..09
//   menu       (All, Menu) BC, DL, radio items 3..45, packet, SSTV, Aerolink (U.S.A./Canada)
//   closing    VMC 0,0 and VMC 1,0
// Only the answers to BCN, BCN 0, ID and TYD are examined, and a rejected command never stops
// the write; the image is only read. The other answers are counted when they are noise (bytes
// no radio sends, or a line that is neither an echo of the command's head nor a short mark):
// a write that met any has not been seen to arrive and is to be verified.

#include <string>
#include <string_view>
#include <vector>

#include "image/RadioImage.h"
#include "transfer/TransferAction.h"

namespace orb {

class WriteSequence {
 public:
  WriteSequence(const RadioImage& image, TransferMode mode) : image_(image), mode_(mode) {}

  TransferAction Start();
  // One answer line. After Finish or Fail every further answer gives the same again.
  TransferAction OnAnswer(std::string_view answer);

  int Position() const { return position_; }
  int Total() const { return total_; }
  // Answers so far that were noise on the line.
  int NoiseCount() const { return noise_; }

  // Whether `answer` to `command` is noise rather than an echo or a short mark.
  static bool IsNoise(std::string_view answer, std::string_view command);

 private:
  enum class Step {
    Idle,
    Connect,
    AutoInfoOff,
    Beacon,
    BeaconOff,
    Id,
    RepeaterOff,
    RemoteOff,
    VoiceScanOff,
    TncOff,
    Type,
    DualBandOn,
    BeaconFinal,
    Data,  // the prepared list of data commands
    Done,
    Failed,
  };

  // One data command, and the progress it makes once answered. An empty command sends
  // nothing and only moves the progress (an item the document leaves empty).
  struct Item {
    std::string command;
    int delayMs = 0;
    int advance = 0;
    int position = -1;  // set the position to this instead
  };

  TransferAction Send(Step step, std::string command, int delayMs = 0);
  TransferAction Finish();
  TransferAction Fail();
  TransferAction SendFrom(std::size_t item);
  void Apply(const Item& item);

  void BuildData();
  void AddBandLimits();
  void AddMemory();
  void AddCallChannels();
  void AddVfos();
  void AddProgrammableVfos();
  void AddNarrowFlags();
  void AddDtmf();
  void AddMenu();
  void Add(std::string command, int advance = 0, int delayMs = 0);
  void AddProgress(int advance);

  const RadioImage& image_;
  TransferMode mode_;
  Step step_ = Step::Idle;
  bool beaconRetried_ = false;
  int position_ = 0;
  int total_ = 0;
  std::vector<Item> data_;
  std::size_t next_ = 0;
  std::string lastCommand_;
  int noise_ = 0;
};

}  // namespace orb
