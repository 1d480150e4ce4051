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
#include <vector>

#include "image/RadioImage.h"
#include "transfer/CommandTables.h"

namespace orb {

// Damage done to one answer on its way to the program, byte by byte. Positions count from the
// answer's first byte; the carriage return that ends it is the last position, so a fault there
// joins the answer to the next line. A position past it changes nothing.
struct AnswerFault {
  enum class Kind {
    InjectLine,  // the line `text` (and a carriage return) arrives just before the answer
    Flip,        // the byte at `position` has bit 4 flipped (a digit becomes a sign)
    Drop,        // the byte at `position` is lost
    Split,       // a carriage return arrives before the byte at `position`
  };
  Kind kind = Kind::Flip;
  long answer = 1;  // which answer, counting from 1 for the first command the radio hears
  std::size_t position = 0;
  std::string text;
};

struct SimulatedRadioOptions {
  std::string typeString = "1,2,0F,1,,1";  // the market type the radio reports
  std::string id{kRadioModelId};           // the model it reports
  std::string voice = "0";                 // its voice option
  bool beaconOn = false;                   // "BCN" reports the beacon on
  int stubbornBeacon = 0;                  // this many "BCN 0" are answered "BCN 1"
  long muteAfter = -1;                     // no answer at all after this many commands
  long garbageAfter = -1;                  // noise lines after this many commands
  std::vector<AnswerFault> faults = {};    // damage to chosen answers
  unsigned randomSeed = 0;                 // with randomPercent: damage answers by chance
  int randomPercent = 0;                   // the share of answers damaged, 0..100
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
  // The bytes that go back on the line for one command: the answer and its carriage return,
  // with the damage the options ask for.
  std::optional<std::string> AnswerBytes(std::string_view command);
  // Answers damaged so far.
  long FaultsDone() const { return faultsDone_; }
  long CommandCount() const { return commands_; }

 private:
  std::string Respond(std::string_view command);
  std::string Garbage();
  std::string Damage(std::string bytes);
  static std::string Apply(const AnswerFault& fault, std::string bytes);
  bool MemoryCommand(std::string_view command, std::string& answer);
  bool ChannelCommand(std::string_view command, std::string& answer);
  bool DtmfCommand(std::string_view command, std::string& answer);
  bool MenuSetting(std::string_view command, std::string& answer);

  SimulatedRadioOptions options_;
  RadioImage memory_;
  int selectedBand_ = 1;  // the band last chosen with "RBN"
  long commands_ = 0;
  unsigned noise_ = 12345;
  unsigned chance_ = 0;
  long faultsDone_ = 0;
};

}  // namespace orb
