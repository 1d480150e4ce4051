/*
 * Answers one command line at a time as the simulated radio would, keeping every setting and
 * channel in a RadioImage. Answer counts each command and then, going by the mute and garbage
 * thresholds, gives nothing, noise, or what Respond builds. AnswerBytes adds the carriage return
 * and passes the bytes through Damage, which applies the chosen and random faults for that answer
 * number. Respond tries fixed commands first, then MemoryCommand, ChannelCommand, DtmfCommand and
 * MenuSetting in that order; each returns true once it owns the command and has set the answer.
 * Channel records are copied into a Fields array, edited, and joined back with commas.
 */
#include "sim/SimulatedRadio.h"

#include <array>
#include <vector>

#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "transfer/CommandTables.h"
#include "transfer/RecordAssembly.h"

namespace orb {
namespace {

using Fields = std::array<std::string, ChannelField::Count>;

// substr clamps at the text's end, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Copies every ChannelField of one record by index, so a handler can edit single fields and write
// the whole record back with Join.
Fields FieldsOf(const RadioImage& image, RecordKind kind, int index) {
  Fields f;
  for (int i = 0; i < ChannelField::Count; ++i) f[i] = image.GetRecordField(kind, index, i);
  return f;
}

// Writes a comma before each field after the first, so empty fields keep their places: "a", "",
// "c" gives "a,,c".
std::string Join(const Fields& f) {
  std::string out = f[ChannelField::Identity];
  for (int i = 1; i < ChannelField::Count; ++i) out += "," + f[i];
  return out;
}

// Fields first..last of `f` with commas between.
std::string Range(const Fields& f, int first, int last) {
  // Both ends are inclusive; first greater than last gives an empty string.
  std::string out;
  for (int i = first; i <= last; ++i) out += (i == first ? "" : ",") + f[i];
  return out;
}

// At most `max` comma-separated values of a command; the last one runs to the end of the text
// (a name may hold commas).
std::vector<std::string> Values(std::string_view text, std::size_t max) {
  // Stops after max - 1 pieces so the rest, commas included, becomes the last value: "A,B,C" with
  // max 2 gives "A" and "B,C". At least one value always comes back, even for empty text, so
  // callers may read values[0] without a check.
  std::vector<std::string> out;
  while (out.size() + 1 < max) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) break;
    out.emplace_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  out.emplace_back(text);
  return out;
}

// An empty field is sent as the fallback value, so the radio's answer never has a blank in that
// place.
std::string Or(const std::string& value, const char* fallback) {
  return value.empty() ? fallback : value;
}

// The receive part of a channel as the radio sends it: fields 1..11, then the AM mode (a memory
// channel's lockout follows).
std::string ReceivePart(const Fields& f) {
  // Fields RxFrequency through Offset are sent as stored; a blank AM field goes out as "0".
  return Range(f, ChannelField::RxFrequency, ChannelField::Offset) + "," +
         Or(f[ChannelField::Am], "0");
}

// Stores fields 1..11 and the AM mode from `values` (as "MW"/"CW"/"VW" carry them).
void TakeReceivePart(Fields& f, const std::vector<std::string>& values, std::size_t from) {
  // Value from + (i - RxFrequency) fills field i; values past the end leave the field empty
  // instead of failing.
  for (int i = ChannelField::RxFrequency; i <= ChannelField::Offset; ++i) {
    const std::size_t v = from + static_cast<std::size_t>(i - ChannelField::RxFrequency);
    f[i] = v < values.size() ? values[v] : std::string();
  }
  // With the receive fields at 1..11, as noted above, this is the value just after them: with from
  // = 1 that is values[12], and MemoryCommand reads the lockout from values[13].
  const std::size_t am = from + ChannelField::Offset;
  f[ChannelField::Am] = am < values.size() ? values[am] : std::string();
}

}  // namespace

// The body reads options_ through FactoryMemory; that works because options_ is declared, and so
// initialized, before memory_.
SimulatedRadio::SimulatedRadio(SimulatedRadioOptions options)
    : options_(std::move(options)), chance_(options_.randomSeed) {
  memory_ = FactoryMemory();
}

// The market type record is stored first because MarketCode and IsWideBand read it back from the
// image to choose each band's limits.
RadioImage SimulatedRadio::FactoryMemory() const {
  RadioImage image;
  image.SetMarketTypeRecord(options_.typeString);
  for (int band = 0; band < kBandCount; ++band)
    image.SetBandLimitRecord(band, DefaultBandLimit(band, MarketCode(image), IsWideBand(image)));
  image.SetVoiceFlag(options_.voice);
  LoadFactoryDefaults(image);
  return image;
}

// The counter goes up before the checks, so muteAfter 3 answers three commands and returns nothing
// from the fourth; muteAfter 0 silences the radio entirely. Mute is checked before garbage and
// takes precedence over it.
std::optional<std::string> SimulatedRadio::Answer(std::string_view command) {
  ++commands_;
  if (options_.muteAfter >= 0 && commands_ > options_.muteAfter) return std::nullopt;
  if (options_.garbageAfter >= 0 && commands_ > options_.garbageAfter) return Garbage();
  return Respond(command);
}

// Silence passes straight through, with no carriage return and no damage, and Damage then sees the
// same commands_ value that Answer has just set.
std::optional<std::string> SimulatedRadio::AnswerBytes(std::string_view command) {
  std::optional<std::string> answer = Answer(command);
  if (!answer) return answer;
  return Damage(*answer + '\r');
}

// Each position check leaves the bytes unchanged when the position is past the end; InjectLine
// ignores the position.
std::string SimulatedRadio::Apply(const AnswerFault& fault, std::string bytes) {
  const std::size_t at = fault.position;
  switch (fault.kind) {
    case AnswerFault::Kind::InjectLine:
      return fault.text + '\r' + bytes;
    case AnswerFault::Kind::Flip:
      // XOR with 0x10 flips bit 4: '1' (0x31) becomes '!' (0x21).
      if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
      return bytes;
    case AnswerFault::Kind::Drop:
      if (at < bytes.size()) bytes.erase(at, 1);
      return bytes;
    case AnswerFault::Kind::Split:
      if (at < bytes.size()) bytes.insert(at, 1, '\r');
      return bytes;
  }
  return bytes;
}

// Every listed fault for the current answer number is applied in list order, each one to the
// result of the one before. faultsDone_ counts damaged answers rather than faults, so it rises by
// at most one a call.
std::string SimulatedRadio::Damage(std::string bytes) {
  bool damaged = false;
  for (const AnswerFault& fault : options_.faults) {
    if (fault.answer != commands_) continue;
    bytes = Apply(fault, std::move(bytes));
    damaged = true;
  }
  if (options_.randomPercent > 0) {
    // A small generator of its own, so that a seed gives the same damage on every machine.
    const auto next = [this] {
      // Unsigned arithmetic wraps, and the seed is added on every step; only bits 8..23 are used.
      chance_ = chance_ * 1103515245u + 12345u + options_.randomSeed;
      return (chance_ >> 8) & 0xFFFFu;
    };
    // One draw decides whether this answer is damaged; a damaged answer takes three more draws,
    // for kind, position and text, so the same seed gives the same sequence only when commands
    // arrive in the same order.
    if (static_cast<int>(next() % 100) < options_.randomPercent) {
      static const char* const strays[] = {"N", "", "?", "#@!", "\x01\x02"};
      AnswerFault fault;
      fault.kind = static_cast<AnswerFault::Kind>(next() % 4);
      // The modulo is never by zero, because AnswerBytes has already appended the carriage return.
      fault.position = next() % bytes.size();
      fault.text = strays[next() % 5];
      bytes = Apply(fault, std::move(bytes));
      damaged = true;
    }
  }
  if (damaged) ++faultsDone_;
  return bytes;
}

// noise_ starts from a fixed value and takes no seed, so every run gives the same noise. Lines are
// 0 to 399 bytes long, and AnswerBytes still adds the closing carriage return and any damage.
std::string SimulatedRadio::Garbage() {
  // Lines of any byte but the carriage return, some far longer than any answer, some empty.
  noise_ = noise_ * 1103515245u + 12345u;
  const std::size_t length = (noise_ >> 8) % 400;
  std::string line;
  for (std::size_t i = 0; i < length; ++i) {
    noise_ = noise_ * 1103515245u + 12345u;
    char c = static_cast<char>((noise_ >> 16) & 0xFF);
    line.push_back(c == '\r' ? 'N' : c);
  }
  return line;
}

// Exact matches are tried before prefixes sharing their start, such as "BC" before "BC " and "NAR
// 0" before "NAR 0,", so a read is never taken for a write.
std::string SimulatedRadio::Respond(std::string_view command) {
  std::string answer;
  if (command == "ID") return "ID " + options_.id;
  if (command == "TYD") return "TYD " + memory_.GetMarketTypeRecord();
  if (command == "VS3") return "VS3 " + memory_.GetVoiceFlag();
  if (command == "BCN") return options_.beaconOn ? "BCN 1" : "BCN 0";
  if (command == "BCN 0") {
    if (options_.stubbornBeacon > 0) {
      // Each refusal uses up one count and leaves beaconOn as it was, so with two refusals the
      // third "BCN 0" finally turns the beacon off.
      --options_.stubbornBeacon;
      return "BCN 1";
    }
    options_.beaconOn = false;
    return "BCN 0";
  }
  if (command == "FL") {
    std::string limits;
    for (int band = 0; band < kBandCount; ++band) {
      const std::string limit = memory_.GetBandLimitRecord(band);
      // Bands whose limit record is empty are skipped, so the list never holds a doubled comma.
      if (limit.empty()) continue;
      limits += (limits.empty() ? "" : ",") + limit;
    }
    return "FL " + limits;
  }
  if (command == "BC")
    return "BC " + memory_.GetRadioMenuItem(2) + "," + memory_.GetRadioMenuItem(1);
  if (StartsWith(command, "BC ")) {
    const std::string value(command.substr(3));
    // The first character goes to item 2, and the character after the separator, if there is one,
    // goes to item 1: "BC 1,0" stores "1" and "0".
    memory_.SetRadioMenuItem(2, value.substr(0, 1));
    memory_.SetRadioMenuItem(1, value.size() >= 3 ? value.substr(2, 1) : std::string());
    return std::string(command);
  }
  if (StartsWith(command, "RBN ")) {
    // Only a single digit from 1 to kBandCount is accepted, and it is turned into a 0-based band:
    // "RBN 2" selects band 1. Anything else leaves the selection alone but is still echoed.
    const int band = command.size() == 5 ? command[4] - '1' : -1;
    if (band >= 0 && band < kBandCount) selectedBand_ = band;
    return std::string(command);
  }
  // Both digits read the narrow flag of the band last chosen with "RBN".
  if (command == "NAR 0" || command == "NAR 1")
    return std::string(command) + "," + memory_.GetNarrowFlag(selectedBand_);
  if (StartsWith(command, "NAR 0,") || StartsWith(command, "NAR 1,")) {
    memory_.SetNarrowFlag(selectedBand_, command.substr(6));
    return std::string(command);
  }
  // Each handler sets answer only when it returns true, and the first one that does wins.
  if (MemoryCommand(command, answer) || ChannelCommand(command, answer) ||
      DtmfCommand(command, answer) || MenuSetting(command, answer))
    return answer;
  // Settings the radio takes without keeping anything here ("TC 1", "AI 0", "VMC 0,0", ...).
  if (command == "TC 1" || command == "AI 0" || command == "REP 0" || command == "RC 0" ||
      command == "VSC 0" || StartsWith(command, "VMC "))
    return std::string(command);
  return "?";
}

bool SimulatedRadio::MemoryCommand(std::string_view command, std::string& answer) {
  const bool read = StartsWith(command, "MR 0,0,") || StartsWith(command, "MR 0,1,");
  const bool write = StartsWith(command, "MW 0,0,") || StartsWith(command, "MW 0,1,");
  const bool name = StartsWith(command, "MNA 0,");
  if (!read && !write && !name) return false;

  // "MR 0,0," and "MW 0,0," are seven characters, "MNA 0," is six.
  const std::string_view rest = command.substr(name ? 6 : 7);
  // A name is split into two values at most, so commas inside it stay part of the name.
  const std::vector<std::string> values = Values(rest, name ? 2 : 20);
  const int index = MemoryIndexFromName(values[0]);
  answer = "N";
  // An index out of range answers "N" for reads and writes alike.
  if (index < 1 || index > kLastMemoryIndex) return true;
  const bool edge = index > kMemoryChannelCount;
  const std::string channel = MemoryChannelName(index);
  Fields f = FieldsOf(memory_, RecordKind::Memory, index);
  // A channel counts as empty when its receive frequency is blank, whatever its other fields hold.
  const bool empty = f[ChannelField::RxFrequency].empty();

  if (read) {
    if (empty) return true;
    // command[5] is the digit after "MR 0,": '0' asks for the receive part, '1' for the transmit
    // part, which stays "N" when no transmit frequency is stored.
    if (command[5] == '0') {
      // AM mode before lockout; the radio keeps no lockout for an edge channel.
      answer = "MR 0,0," + channel + "," + ReceivePart(f) + "," +
               (edge ? "" : Or(f[ChannelField::Lockout], "0"));
    } else if (!f[ChannelField::TxFrequency].empty()) {
      answer =
          "MR 0,1," + channel + "," + f[ChannelField::TxFrequency] + "," + f[ChannelField::TxStep];
    }
    return true;
  }
  if (name) {
    // One value means a read, two mean a write.
    if (values.size() == 1) {
      if (empty) return true;
      // An unnamed channel 001..200 answers with blanks.
      answer = "MNA 0," + channel + "," +
               (f[ChannelField::Name].empty() && !edge ? "        " : f[ChannelField::Name]);
      return true;
    }
    // Naming an empty channel is echoed but not stored.
    if (!empty) {
      f[ChannelField::Name] = values[1];
      memory_.SetMemoryRecord(index, Join(f));
    }
    answer = std::string(command);
    return true;
  }
  answer = std::string(command);
  // A transmit write changes only an existing channel; on an empty one it is echoed and nothing is
  // kept.
  if (command[5] == '1') {
    if (!empty) {
      f[ChannelField::TxFrequency] = values.size() > 1 ? values[1] : std::string();
      f[ChannelField::TxStep] = values.size() > 2 ? values[2] : std::string();
      memory_.SetMemoryRecord(index, Join(f));
    }
    return true;
  }
  // A channel written anew loses its transmit part and name until they are written again.
  if (values.size() == 1) {
    memory_.SetMemoryRecord(index, "");
    return true;
  }
  Fields fresh;
  fresh[ChannelField::Identity] = channel;
  TakeReceivePart(fresh, values, 1);
  // values[13] comes after the AM value taken by TakeReceivePart; the lockout is dropped for an
  // edge channel.
  fresh[ChannelField::Lockout] =
      edge ? std::string() : (values.size() > 13 ? values[13] : std::string());
  memory_.SetMemoryRecord(index, Join(fresh));
  return true;
}

bool SimulatedRadio::ChannelCommand(std::string_view command, std::string& answer) {
  // Only the exact form "CR c,p" is taken: command[3] is the call channel and command[5] the part.
  if (StartsWith(command, "CR ") && command.size() == 6) {
    const int channel = command[3] - '0';
    answer = "N";
    if (channel < 0 || channel > 1) return true;
    const Fields f = FieldsOf(memory_, RecordKind::Call, channel);
    if (command[5] == '0' && !f[ChannelField::RxFrequency].empty())
      answer = std::string(command) + "," + ReceivePart(f);
    else if (command[5] == '1' && !f[ChannelField::TxFrequency].empty())
      answer =
          std::string(command) + "," + f[ChannelField::TxFrequency] + "," + f[ChannelField::TxStep];
    return true;
  }
  if (StartsWith(command, "CW ")) {
    const std::vector<std::string> values = Values(command.substr(3), 20);
    const int channel = values[0] == "0" ? 0 : values[0] == "1" ? 1 : -1;
    answer = std::string(command);
    // A bad channel or a missing part is still echoed, but nothing is stored.
    if (channel < 0 || values.size() < 2) return true;
    Fields f = FieldsOf(memory_, RecordKind::Call, channel);
    // A receive write rebuilds the record and so drops the transmit part; a transmit write keeps
    // the receive part. Any other part digit rewrites the record unchanged.
    if (values[1] == "0") {
      f = Fields{};
      f[ChannelField::Identity] = values[0];
      TakeReceivePart(f, values, 2);
    } else if (values[1] == "1") {
      f[ChannelField::TxFrequency] = values.size() > 2 ? values[2] : std::string();
      f[ChannelField::TxStep] = values.size() > 3 ? values[3] : std::string();
    }
    memory_.SetCallRecord(channel, Join(f));
    return true;
  }
  if (StartsWith(command, "VR ") && command.size() == 4) {
    const int band = command[3] - '1';
    answer = "N";
    if (band < 0 || band >= kBandCount || !BandExists(memory_, band)) return true;
    const Fields f = FieldsOf(memory_, RecordKind::Vfo, band);
    if (!f[ChannelField::RxFrequency].empty())
      answer = "VR " + std::to_string(band + 1) + "," + ReceivePart(f);
    return true;
  }
  if (StartsWith(command, "VW ")) {
    const std::vector<std::string> values = Values(command.substr(3), 20);
    const int band = values[0].size() == 1 ? values[0][0] - '1' : -1;
    answer = std::string(command);
    if (band < 0 || band >= kBandCount) return true;
    Fields f = FieldsOf(memory_, RecordKind::Vfo, band);
    // The power setting survives a VFO write; every other field is replaced.
    const std::string power = f[ChannelField::Power];
    f = Fields{};
    f[ChannelField::Identity] = values[0];
    TakeReceivePart(f, values, 1);
    f[ChannelField::Power] = power;
    memory_.SetVfoRecord(band, Join(f));
    return true;
  }
  // "PC 0" reads the power field of VFO record 1 and "PC 1" that of record 6; the write form below
  // uses the same mapping.
  if (command == "PC 0" || command == "PC 1") {
    answer =
        std::string(command) + "," +
        memory_.GetRecordField(RecordKind::Vfo, command[3] == '0' ? 1 : 6, ChannelField::Power);
    return true;
  }
  if (StartsWith(command, "PC 0,") || StartsWith(command, "PC 1,")) {
    const int band = command[3] == '0' ? 1 : 6;
    Fields f = FieldsOf(memory_, RecordKind::Vfo, band);
    f[ChannelField::Power] = std::string(command.substr(5));
    memory_.SetVfoRecord(band, Join(f));
    answer = std::string(command);
    return true;
  }
  if (StartsWith(command, "PV ")) {
    // The text splits into the band, then at most two more values, the last one holding the rest
    // of the text.
    const std::vector<std::string> values = Values(command.substr(3), 3);
    const int band = values[0].size() == 1 ? values[0][0] - '1' : -1;
    // A read answers "N" unless a lower limit is stored; a write is echoed whether or not it is
    // kept.
    answer = values.size() == 1 ? "N" : std::string(command);
    if (band < 0 || band >= kBandCount) return true;
    if (values.size() == 1) {
      const std::string range = memory_.GetProgrammableVfoRecord(band);
      if (!memory_.GetRecordField(RecordKind::ProgrammableVfo, band, ProgrammableVfoField::Lower)
               .empty())
        answer = "PV " + range;
    } else if (BandExists(memory_, band)) {
      // The whole text after "PV " is stored as the record, and only for a band that exists.
      memory_.SetProgrammableVfoRecord(band, std::string(command.substr(3)));
    }
    return true;
  }
  return false;
}

bool SimulatedRadio::DtmfCommand(std::string_view command, std::string& answer) {
  const bool code = StartsWith(command, "DM ");
  const bool name = StartsWith(command, "DMN ");
  if (!code && !name) return false;
  const std::vector<std::string> values = Values(command.substr(code ? 3 : 4), 2);
  const std::string& number = values[0];
  // Only "0" followed by one digit is a slot number: "03" is slot 3.
  const int memory = number.size() == 2 && number[0] == '0' ? number[1] - '0' : -1;
  answer = "N";
  if (memory < 0 || memory >= kDtmfSlotCount) return true;
  std::string dtmfCode = memory_.GetRecordField(RecordKind::Dtmf, memory, DtmfField::Code);
  std::string dtmfName = memory_.GetRecordField(RecordKind::Dtmf, memory, DtmfField::Name);
  if (values.size() == 1) {
    // A code read stays "N" when no code is stored, while a name read answers even with an empty
    // name.
    if (code && !dtmfCode.empty()) answer = "DM " + number + "," + DtmfCodeToRadio(dtmfCode);
    if (name) answer = "DMN " + number + "," + dtmfName;
    return true;
  }
  // Only the part named by the command changes; the other keeps its stored value.
  if (code) dtmfCode = DtmfCodeFromRadio(values[1]);
  if (name) dtmfName = values[1];
  // The record is cleared when both code and name end up empty; otherwise it is stored as
  // "number,code,name".
  memory_.SetDtmfRecord(memory, dtmfCode.empty() && dtmfName.empty()
                                    ? std::string()
                                    : number + "," + dtmfCode + "," + dtmfName);
  answer = std::string(command);
  return true;
}

bool SimulatedRadio::MenuSetting(std::string_view command, std::string& answer) {
  const std::string market(1, MarketCode(memory_));
  if (command == "DL") {
    answer = "DL " + memory_.GetRadioMenuItem(0);
    return true;
  }
  if (StartsWith(command, "DL ")) {
    memory_.SetRadioMenuItem(0, command.substr(3));
    answer = std::string(command);
    return true;
  }
  // Entries are tried in table order, each one's exact read form before its write prefix, so the
  // first entry whose prefix fits takes the command.
  for (const MenuCommand& setting : MenuCommands(market[0])) {
    if (command == setting.read) {
      answer = setting.write + memory_.GetMenuItem(setting.table, setting.item);
      return true;
    }
    if (StartsWith(command, setting.write)) {
      // The value is everything after the write prefix.
      memory_.SetMenuItem(setting.table, setting.item,
                          command.substr(std::char_traits<char>::length(setting.write)));
      answer = std::string(command);
      return true;
    }
  }
  return false;
}

}  // namespace orb
