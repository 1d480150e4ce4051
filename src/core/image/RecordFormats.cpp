/*
 * Holds the code tables of channel records, turns step, tone, DCS and power codes into captions,
 * and converts records between comma form and tab form. Each caption function range-checks its
 * input and returns 0 or an empty caption instead of reading outside its table. ToTabForm chooses
 * from the record kind how many commas become tabs, and FromTabForm turns every tab back into a
 * comma.
 */
#include "image/RecordFormats.h"

#include <algorithm>

namespace orb {

const std::array<StepCode, 10> kStepCodes = {{
    {"5kHz", 5000},
    {"6.25kHz", 6250},
    {"10kHz", 10000},
    {"12.5kHz", 12500},
    {"15kHz", 15000},
    {"20kHz", 20000},
    {"25kHz", 25000},
    {"30kHz", 30000},
    {"50kHz", 50000},
    {"100kHz", 100000},
}};

long StepHz(int code) {
  // Both the digit character and the bare number are accepted, so '3' (becoming 3) and 3 both give
  // kStepCodes[3], 12500 Hz; anything outside 0..9 gives 0.
  if (code >= '0' && code <= '9') code -= '0';
  return code >= 0 && code <= 9 ? kStepCodes[static_cast<std::size_t>(code)].hz : 0;
}

namespace {
constexpr std::array<const char*, 40> kToneCaptions = {
    "",        "67.0Hz",  "",        "71.9Hz",  "74.4Hz",  "77.0Hz",  "79.7Hz",  "82.5Hz",
    "85.4Hz",  "88.5Hz",  "91.5Hz",  "94.8Hz",  "97.4Hz",  "100.0Hz", "103.5Hz", "107.2Hz",
    "110.9Hz", "114.8Hz", "118.8Hz", "123.0Hz", "127.3Hz", "131.8Hz", "136.5Hz", "141.3Hz",
    "146.2Hz", "151.4Hz", "156.7Hz", "162.2Hz", "167.9Hz", "173.8Hz", "179.9Hz", "186.2Hz",
    "192.8Hz", "203.5Hz", "210.7Hz", "218.1Hz", "225.7Hz", "233.6Hz", "241.8Hz", "250.3Hz",
};
}  // namespace

const char* ToneCaption(int code) {
  // Code 0 and anything outside 1..39 give the empty caption; code 2 does too, because its table
  // entry is empty.
  return code >= 1 && code <= 39 ? kToneCaptions[static_cast<std::size_t>(code)] : "";
}

// Built once by walking codes 1..39 and skipping 2, so exactly 38 entries are written and n never
// passes the array's end; the array starts 1, 3, 4.
const std::array<int, 38> kUsedToneCodes = [] {
  std::array<int, 38> codes{};
  int n = 0;
  for (int c = 1; c <= 39; ++c)
    if (c != 2) codes[static_cast<std::size_t>(n++)] = c;
  return codes;
}();

const std::array<const char*, 104> kDcsCodes = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754",
};

// Only the first three characters are read as the position, so a trailing "0" is ignored: "0010"
// gives position 1 and kDcsCodes[0], "023". A short field, a non-digit, position 0 or a position
// above 104 gives empty.
std::string DcsCaption(std::string_view dcsField) {
  if (dcsField.size() < 3) return {};
  int position = 0;
  for (char c : dcsField.substr(0, 3)) {
    if (c < '0' || c > '9') return {};
    position = position * 10 + (c - '0');
  }
  if (position < 1 || position > 104) return {};
  return kDcsCodes[static_cast<std::size_t>(position - 1)];
}

const char* PowerCaption(std::string_view code) {
  if (code == "0") return "High";
  if (code == "1") return "Mid";
  if (code == "2") return "Low";
  if (code == "3") return "EL";
  return "";
}

// Memory and clipboard records convert 18 commas and DTMF records 2, so commas inside the last
// field (the name) stay commas. The VFO kinds use the text length, which no comma count can
// exceed, so every comma converts. Other kinds keep a count of 0 and come back unchanged.
std::string ToTabForm(RecordKind kind, std::string_view text) {
  int commas = 0;
  switch (kind) {
    case RecordKind::Memory:
    case RecordKind::Clipboard:
      commas = 18;
      break;
    case RecordKind::Vfo:
    case RecordKind::Call:
    case RecordKind::ProgrammableVfo:
      commas = static_cast<int>(text.size());
      break;
    case RecordKind::Dtmf:
    case RecordKind::ClipboardAsDtmf:
      commas = 2;
      break;
    default:
      break;
  }
  std::string out(text);
  for (char& c : out) {
    // Stops once the count is used up, leaving any later commas untouched.
    if (commas == 0) break;
    if (c == ',') {
      c = '\t';
      --commas;
    }
  }
  return out;
}

std::string FromTabForm(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\t', ',');
  return out;
}

}  // namespace orb
