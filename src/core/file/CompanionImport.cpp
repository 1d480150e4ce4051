#include "file/CompanionImport.h"

#include <cmath>

#include "file/TextLines.h"
#include "image/FactoryDefaults.h"
#include "image/MarketType.h"
#include "image/RecordFormats.h"

namespace orb {
namespace {

enum Section { kMemory = 1, kCall, kVfo, kDtmf, kRadioMenu, kPacketMenu, kSstvMenu, kAerolinkMenu };

const std::vector<SectionHeader> kHeaders = {
    {"MEMORY", kMemory},
    {"CALL", kCall},
    {"VFO", kVfo},
    {"DTMF", kDtmf},
    {"RADIO MENU", kRadioMenu},
    {"POSIRAY MENU", kPacketMenu},
    {"APRS MENU", kPacketMenu},
    {"SSTV MENU", kSstvMenu},
    {"AEROLINK MENU", kAerolinkMenu},
};

struct Insertion {
  int afterComma;  // 1-based count of commas in the companion's line
  const char* text;
};

// The companion has no DCS: its lines gain this radio's DCS switch (off) and first DCS code.
constexpr Insertion kDcsOff = {ChannelField::Dcs, "0"};
constexpr Insertion kDcsFirstCode = {ChannelField::DcsCode, "0010"};

// Copies `line` with each text inserted right after the given comma, so the text starts field
// `afterComma` of the result's layout. The DCS insertions (after the 7th and 9th comma) are what
// make a companion record one of this radio: a line with fewer than 9 commas has no conversion and
// false is returned. Later insertions only apply where the line has that comma.
bool InsertAfterCommas(const std::string& line, std::initializer_list<Insertion> insertions,
                       std::string& out) {
  out.clear();
  out.reserve(line.size() + 8);
  int commas = 0;
  auto pending = insertions.begin();
  for (char c : line) {
    out += c;
    if (c != ',') continue;
    ++commas;
    if (pending != insertions.end() && pending->afterComma == commas) out += (pending++)->text;
  }
  return commas >= 9;
}

// The companion keeps the DCS switch and code fields empty; anything else has no conversion.
bool DcsFieldsEmpty(const std::string& line) {
  return FieldOf(line, ChannelField::Dcs).empty() && FieldOf(line, ChannelField::DcsCode).empty();
}

// Band index of the companion's band number; -1 for a number it does not map.
int CompanionBand(std::string_view line) {
  if (line.empty()) return -1;
  switch (line[0]) {
    case '1':
      return 0;
    case '2':
      return 1;
    case '3':
      return 2;
    case '5':
      return 4;
    case '6':
      return 6;
    case '7':
      return 7;
    default:
      return -1;
  }
}

// The record lands in the band of this radio, so field 0 gets this radio's band number: the file
// writer and the write to the radio take the band from it.
std::string WithBandNumber(std::string record, int band) {
  if (!record.empty()) record[0] = static_cast<char>('1' + band);
  return record;
}

// Latitude/longitude seconds with a tenth ("243" = 24.3 s) -> thousandths of a minute ("405").
std::string SecondsToThousandths(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return std::string(s);
  const double seconds = ((s[0] - '0') * 100 + (s[1] - '0') * 10 + (s[2] - '0')) / 10.0;
  const long thousandths = std::min(999L, std::lround(seconds / 60.0 * 1000.0));
  std::string digits = std::to_string(thousandths);
  return std::string(3 - digits.size(), '0') + digits;
}

// Position "DDMMsssNDDDMMsssE" (degrees, minutes, seconds with a tenth, hemisphere): the two
// second fields become thousandths of a minute.
std::string ConvertJapanesePosition(std::string value) {
  if (value.size() < 16) return value;
  value.replace(4, 3, SecondsToThousandths(std::string_view(value).substr(4, 3)));
  value.replace(13, 3, SecondsToThousandths(std::string_view(value).substr(13, 3)));
  return value;
}

std::string ConvertStationIcon(const std::string& value) {
  if (value.size() != 3 || value[0] != '0' || value[1] != ',') return value;
  const char c = value[2];
  if (c >= '2' && c <= '9') return std::string("0,") + static_cast<char>(c - 1);
  if (c == 'B') return "0,9";
  if (c >= 'C' && c <= 'E') return std::string("0,") + static_cast<char>(c - 2);
  if (c == '1') return "1,/[";
  if (c == 'A') return "1,\\n";
  return value;
}

std::string ConvertBeaconInterval(const std::string& value, bool japan) {
  if (value.empty()) return value;
  std::string out = value;
  if (japan && value == "5") return "8";
  out[0] = static_cast<char>(out[0] + 1);
  if (japan && out[0] > '2') out[0] = static_cast<char>(out[0] + 1);
  return out;
}

void ImportRadioMenuItem(RadioImage& image, int item, const std::string& value) {
  switch (item) {
    case 0:
      image.SetRadioMenuItem(1, value);
      image.SetRadioMenuItem(2, value);
      break;
    case 1:
      image.SetRadioMenuItem(0, value);
      break;
    case 6:
      image.SetRadioMenuItem(5, value);
      break;
    case 9:
      image.SetRadioMenuItem(21, value);
      break;
    case 11:
      image.SetRadioMenuItem(22, value);
      break;
    case 12:
      image.SetRadioMenuItem(24, value);
      break;
    case 13:
      image.SetRadioMenuItem(25, value);
      break;
    case 14:
      image.SetRadioMenuItem(23, value);
      break;
    case 15:
      image.SetRadioMenuItem(10, value);
      break;
    case 17:
      image.SetRadioMenuItem(16, value);
      break;
    case 20:
      image.SetRadioMenuItem(43, value);
      break;
    case 24:
      image.SetRadioMenuItem(29, value);
      break;
    case 25:
      image.SetRadioMenuItem(17, value);
      break;
    case 26:
      image.SetRadioMenuItem(28, value);
      break;
    default:
      break;
  }
}

void ImportPacketMenuItem(RadioImage& image, int item, const std::string& value, bool japan) {
  switch (item) {
    case 0:
      image.SetPacketMenuItem(0, value);
      break;
    case 1:
      image.SetPacketMenuItem(10, value);
      break;
    case 2:
      image.SetPacketMenuItem(28, !value.empty() && value[0] == '7' ? "14" : value);
      break;
    case 3:
      image.SetPacketMenuItem(5, value);
      break;
    case 4:
      image.SetPacketMenuItem(15, japan ? ConvertJapanesePosition(value) : value);
      break;
    case 5:
      image.SetPacketMenuItem(7, japan ? value : ConvertStationIcon(value));
      break;
    case 6:
      image.SetPacketMenuItem(8, value);
      break;
    case 7:
      image.SetPacketMenuItem(9, value);
      break;
    case 8:
      image.SetPacketMenuItem(31, value);
      break;
    case 9:
      image.SetPacketMenuItem(32, value);
      break;
    case 10:
      image.SetPacketMenuItem(2, ConvertBeaconInterval(value, japan));
      break;
    case 11:
      image.SetPacketMenuItem(30, value);
      break;
    case 12:
      image.SetPacketMenuItem(33, value);
      image.SetPacketMenuItem(34, value);
      break;
    case 13:
      image.SetPacketMenuItem(42, value);
      break;
    default:
      break;
  }
}

}  // namespace

void ImportCompanionFile(std::string_view bytes, RadioImage& image, std::string& comment) {
  LoadFactoryDefaults(image);
  const bool japan = MarketCode(image) == kMarketJapan;
  std::string record;
  ReadSections(bytes, kHeaders, comment, [&](int section, int& counter, const std::string& line) {
    switch (section) {
      case kMemory: {
        const int index = MemoryIndexFromName(FieldOf(line, ChannelField::Identity));
        if (index && DcsFieldsEmpty(line) &&
            InsertAfterCommas(line, {kDcsOff, kDcsFirstCode}, record))
          image.SetMemoryRecord(index, record);
        break;
      }
      case kCall:
        if (!line.empty() && DcsFieldsEmpty(line) &&
            InsertAfterCommas(line + ",", {kDcsOff, kDcsFirstCode, {ChannelField::Name, ","}},
                              record))
          image.SetCallRecord(line[0] == '0' ? 0 : 1, record);
        break;
      case kVfo: {
        const int band = CompanionBand(line);
        if (band >= 0 && BandExists(image, band) && DcsFieldsEmpty(line) &&
            InsertAfterCommas(line, {kDcsOff, kDcsFirstCode, {ChannelField::Name, "0,"}}, record))
          image.SetVfoRecord(band, WithBandNumber(record, band));
        break;
      }
      case kDtmf:
        if (const int index = DtmfIndexFromNumber(FieldOf(line, DtmfField::Number)); index >= 0)
          image.SetDtmfRecord(index, line);
        break;
      case kRadioMenu:
        if (counter < 28) {
          ImportRadioMenuItem(image, counter++, line);
        } else {
          // From the 29th line on: programmable VFO ranges.
          const int band = CompanionBand(line);
          if (band >= 0 && BandExists(image, band))
            image.SetProgrammableVfoRecord(band, WithBandNumber(line + ",", band));
        }
        break;
      case kPacketMenu:
        if (counter < 14) ImportPacketMenuItem(image, counter, line, japan);
        ++counter;
        break;
      case kSstvMenu:
        image.SetSstvMenuItem(counter++, line);
        break;
      case kAerolinkMenu:
        image.SetAerolinkMenuItem(counter++, line);
        break;
    }
  });
}

}  // namespace orb
