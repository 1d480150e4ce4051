// orb-q480-radiosim: a simulated XR-Q480 on a pseudo-terminal, to try reading and writing
// without a radio. Prints "PORT <path>" first; the program opens that path as its port.

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "file/ConfigFile.h"
#include "image/MarketType.h"
#include "messages/UserTexts.h"
#include "sim/DemoDocument.h"
#include "sim/PtyLink.h"
#include "sim/SimulatedRadio.h"

namespace {

// Set from the signal handler and polled by PtyLink::Serve, which then returns so main can exit.
std::atomic<bool> g_stop{false};

// The handler only stores the flag, so Serve finishes its loop and main returns 0.
void OnSignal(int) {
  g_stop.store(true);
}

const char kUsage[] =
    "usage: orb-q480-radiosim [--market us|eu|jp|general] [--from FILE.480] [--latency-ms N]\n"
    "                         [--baud N] [--log FILE] [--id TEXT] [--mute-after N]\n"
    "                         [--garbage-after N] [--voice 0|1] [--beacon-on N] [--tnc-packet]\n"
    "                         [--full] [--inject-line N TEXT] [--flip N POS] [--drop N POS]\n"
    "                         [--split N POS] [--random-faults SEED] [--fault-percent P]\n"
    "  --full          every channel, DTMF memory and many settings filled in\n"
    "  --beacon-on N   the beacon is on and the first N \"BCN 0\" are refused\n"
    "  --tnc-packet    the TNC is in packet mode (answers \"TNC 2\")\n"
    "Damage to answers on their way back (N counts answers from 1, POS bytes of the answer from "
    "0;\n"
    "the answer's carriage return is its last position; each may be given many times):\n"
    "  --inject-line N TEXT  the line TEXT arrives just before answer N\n"
    "  --flip N POS          bit 4 of byte POS of answer N is flipped (a digit becomes a sign)\n"
    "  --drop N POS          byte POS of answer N is lost\n"
    "  --split N POS         a carriage return arrives before byte POS of answer N\n"
    "  --random-faults SEED  damage answers by chance, the same for the same seed\n"
    "  --fault-percent P     with --random-faults: the share of answers damaged (default 5)\n";

// The whole text must be a base-10 number of at least 0: "12x", "" and "-1" are all rejected.
bool ToNumber(const std::string& text, long& value) {
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && value >= 0;
}

// Usage errors exit with 2; a --from file that cannot be opened exits with 1, and a failed
// pseudo-terminal with 5.
int Usage(const std::string& why) {
  std::cerr << "orb-q480-radiosim: " << why << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  bool tncPacket = false;
  bool full = false;
  std::vector<orb::AnswerFault> faults;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--tnc-packet") {
      tncPacket = true;
      continue;
    }
    if (a == "--full") {
      full = true;
      continue;
    }
    // Fault options take two values and may be given many times, each adding one fault.
    if (a == "--inject-line" || a == "--flip" || a == "--drop" || a == "--split") {
      if (i + 2 >= argc) return Usage("option " + a + " needs two values");
      orb::AnswerFault fault;
      fault.kind = a == "--inject-line" ? orb::AnswerFault::Kind::InjectLine
                   : a == "--flip"      ? orb::AnswerFault::Kind::Flip
                   : a == "--drop"      ? orb::AnswerFault::Kind::Drop
                                        : orb::AnswerFault::Kind::Split;
      long answer = 0;
      long position = 0;
      // Answers count from 1 because SimulatedRadio counts the first command as 1.
      if (!ToNumber(argv[i + 1], answer) || answer < 1)
        return Usage("option " + a + " needs an answer number from 1");
      // An injected line takes its text in place of a position, and its position stays 0.
      if (fault.kind == orb::AnswerFault::Kind::InjectLine) {
        fault.text = argv[i + 2];
      } else {
        if (!ToNumber(argv[i + 2], position)) return Usage("option " + a + " needs a position");
        fault.position = static_cast<std::size_t>(position);
      }
      fault.answer = answer;
      faults.push_back(fault);
      i += 2;
      continue;
    }
    // All other options take one value; when one is given twice, the last value wins.
    static const char* known[] = {"--random-faults", "--fault-percent", "--market", "--from",
                                  "--latency-ms",    "--baud",          "--log",    "--id",
                                  "--mute-after",    "--garbage-after", "--voice",  "--beacon-on"};
    if (std::find(std::begin(known), std::end(known), a) == std::end(known))
      return Usage("unknown option " + a);
    if (i + 1 >= argc) return Usage("option " + a + " needs a value");
    options[a] = argv[++i];
  }

  orb::SimulatedRadioOptions radioOptions;
  orb::PtyLinkOptions linkOptions;
  // The type string is cleared first, so a market name matching no choice leaves it empty and is
  // rejected.
  const std::string market = options.count("--market") ? options["--market"] : "us";
  radioOptions.typeString.clear();
  for (const orb::MarketChoice& choice : orb::kMarketChoices)
    if (market == choice.cliName) radioOptions.typeString = choice.typeString;
  if (radioOptions.typeString.empty()) return Usage("unknown market " + market);
  if (options.count("--id")) radioOptions.id = options["--id"];
  if (options.count("--voice")) radioOptions.voice = options["--voice"];
  linkOptions.logPath = options.count("--log") ? options["--log"] : "";
  long value = 0;
  // An absent option leaves the target at its default. The parsed number goes through the shared
  // value and is cast to the target's type.
  const auto number = [&](const char* name, auto& target) {
    if (!options.count(name)) return true;
    if (!ToNumber(options[name], value)) return false;
    target = static_cast<std::remove_reference_t<decltype(target)>>(value);
    return true;
  };
  radioOptions.faults = faults;
  // 5 is set before --fault-percent is read, so it is the default; without --random-faults,
  // --fault-percent is never read.
  if (options.count("--random-faults")) radioOptions.randomPercent = 5;
  // -1 means no --beacon-on; "--beacon-on 0" turns the beacon on with no refusals.
  int beaconRefusals = -1;
  if (!number("--latency-ms", linkOptions.latencyMs) || !number("--baud", linkOptions.baud) ||
      !number("--mute-after", radioOptions.muteAfter) ||
      !number("--garbage-after", radioOptions.garbageAfter) ||
      !number("--beacon-on", beaconRefusals) ||
      !number("--random-faults", radioOptions.randomSeed) ||
      (options.count("--random-faults") && !number("--fault-percent", radioOptions.randomPercent)))
    return Usage("a number option has no whole number");
  // Only the upper bound needs checking, since ToNumber has already rejected negatives.
  if (radioOptions.randomPercent > 100) return Usage("--fault-percent is at most 100");
  if (beaconRefusals >= 0) {
    radioOptions.beaconOn = true;
    radioOptions.stubbornBeacon = beaconRefusals;
  }

  orb::SimulatedRadio radio(radioOptions);
  if (full) {
    // The demo document replaces the factory memory, and the voice flag from the options is then
    // set again.
    radio.Memory() = orb::DemoDocument(radioOptions.typeString);
    radio.Memory().SetVoiceFlag(radioOptions.voice);
  }
  // The file is read on top of the current memory, factory or demo, so the market type and band
  // limits stay as they were.
  if (options.count("--from")) {
    std::ifstream in(options["--from"], std::ios::binary);
    if (!in) {
      std::cerr << "orb-q480-radiosim: " << orb::kFileOpenErrorText << " " << options["--from"]
                << "\n";
      return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string comment;
    orb::ReadConfigFile(bytes.str(), radio.Memory(), comment);
  }
  // Applied last, so it overrides whatever the demo or the file set for item 23.
  if (tncPacket) radio.Memory().SetRadioMenuItem(23, "2");

  orb::PtyLink link(linkOptions);
  std::string error;
  if (!link.Open(error)) {
    std::cerr << "orb-q480-radiosim: " << error << "\n";
    return 5;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // std::endl flushes, so a process reading this output gets the port line before Serve starts
  // blocking.
  std::cout << "PORT " << link.PortPath() << std::endl;
  link.Serve(radio, g_stop);
  return 0;
}
