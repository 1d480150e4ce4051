#pragma once
// A simulated XR-Q480: takes one command line and gives the line the radio answers, keeping
// everything written to it. It holds its memory in the image's own layout (lockout in field 12,
// AM mode in field 13) and turns fields around on the way in and out as the radio does.
//
// Like the radio it answers a read with the command's head followed by the value, "N" for an
// empty channel or memory, echoes every setting it takes, and answers "?" to a command it does
// not know. Fault switches let tests meet a silent, confused or foreign radio.

#include <optional>
#include <string>
#include <string_view>

#include "image/RadioImage.h"
#include "transfer/CommandTables.h"

namespace orb {

struct SimulatedRadioOptions {
  std::string typeString = "1,2,0F,1,,1";  // the market type the radio reports
  std::string id{kRadioModelId};           // the model it reports
  std::string voice = "0";                 // its voice option
  bool beaconOn = false;                   // "BCN" reports the beacon on
  int stubbornBeacon = 0;                  // this many "BCN 0" are answered "BCN 1"
  long muteAfter = -1;                     // no answer at all after this many commands
  long garbageAfter = -1;                  // noise lines after this many commands
};

class SimulatedRadio {
 public:
  // A radio in its factory state for the market type.
  explicit SimulatedRadio(SimulatedRadioOptions options = {});

  // The radio's memory and settings. A document loaded into it (a .480 file) must have been
  // read on top of FactoryMemory() so that the market type and band limits stay the radio's.
  RadioImage& Memory() { return memory_; }
  const RadioImage& Memory() const { return memory_; }
  RadioImage FactoryMemory() const;

  // The answer to one command line (without its carriage return); nothing when the radio has
  // gone silent.
  std::optional<std::string> Answer(std::string_view command);
  long CommandCount() const { return commands_; }

 private:
  std::string Respond(std::string_view command);
  std::string Garbage();
  bool MemoryCommand(std::string_view command, std::string& answer);
  bool ChannelCommand(std::string_view command, std::string& answer);
  bool DtmfCommand(std::string_view command, std::string& answer);
  bool MenuSetting(std::string_view command, std::string& answer);

  SimulatedRadioOptions options_;
  RadioImage memory_;
  int selectedBand_ = 1;  // the band last chosen with "RBN"
  long commands_ = 0;
  unsigned noise_ = 12345;
};

}  // namespace orb
